// SPDX-License-Identifier: GPL-3.0-or-later
#include "output.h"

#include <QFileInfo>
#include <QSaveFile>

namespace Output {

namespace {
constexpr char kHeader[] = "altura_cm,litros,porcentaje\r\n";

// Each row as a CSV line, ended by CR LF.
void eachLine(std::int32_t l, std::int32_t d, std::int32_t step,
              const std::function<void(const std::string &)> &line)
{
    std::string text;
    core::eachStrappingRow(l, d, step, [&](const core::StrappingRow &r) {
        text.assign(std::to_string(r.heightCm)).append(",").append(r.litres);
        text.append(",").append(r.percent).append("\r\n");
        line(text);
    });
}
} // namespace

void writeCsv(std::FILE *to, std::int32_t lengthM, std::int32_t diameterCm, std::int32_t stepCm)
{
    std::fputs(kHeader, to);
    eachLine(lengthM, diameterCm, stepCm,
             [to](const std::string &line) { std::fwrite(line.data(), 1, line.size(), to); });
}

QByteArray csv(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t stepCm)
{
    QByteArray out(kHeader);
    eachLine(lengthM, diameterCm, stepCm,
             [&out](const std::string &line) { out.append(line.data(), qsizetype(line.size())); });
    return out;
}

QString unwritable(const QString &path)
{
    const QFileInfo target(path);
    if (target.isDir()) {
        return QStringLiteral("es una carpeta");
    }
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) {
        return QStringLiteral("no existe la carpeta %1").arg(folder.filePath());
    }
    return {};
}

Saved save(const QString &path, const std::function<bool(QIODevice *)> &write, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return Saved::NotOpened;
    }
    if (!write(&file)) {
        error = file.errorString();
        file.cancelWriting();
        file.commit();
        return Saved::NotCompleted;
    }
    if (!file.commit()) {
        error = file.errorString();
        return Saved::NotCompleted;
    }
    return Saved::Done;
}

} // namespace Output
