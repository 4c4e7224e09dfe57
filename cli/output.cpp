// SPDX-License-Identifier: GPL-3.0-or-later
#include "output.h"

#include <QFileInfo>
#include <QSaveFile>

namespace Output {

namespace {
constexpr char kHeader[] = "altura_cm,litros,porcentaje\r\n";

template <typename Line> void eachLine(std::int32_t l, std::int32_t d, std::int32_t step, Line line)
{
    const long double full = core::tankLitres(l, d, d);
    std::string text;
    const auto row = [&](std::int32_t height) {
        const core::StrappingRow r = core::strappingRow(l, d, height, full);
        text.assign(std::to_string(r.heightCm)).append(",").append(r.litres);
        text.append(",").append(r.percent).append("\r\n");
        line(text);
    };
    for (std::int64_t h = 0; h < d; h += step) {
        row(std::int32_t(h));
    }
    row(d);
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
