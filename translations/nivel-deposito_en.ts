<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrar el depósito</source>
        <translation>Calibrate the Tank</translation>
    </message>
    <message>
        <source>Pegue las medidas de una calibración con agua, copiadas de una hoja de cálculo, o ábralas de un fichero CSV: una línea con los nombres de las columnas, entre ellas litros y altura_cm, y una línea por cada adición, con los litros que marca el contador y la altura que marca la varilla.</source>
        <translation>Paste the measurements of a calibration with water, copied from a spreadsheet, or open them from a CSV file: one line with the names of the columns, litros and altura_cm among them, and one line for each addition, with the litres the meter shows and the height the dipstick reads.</translation>
    </message>
    <message>
        <source>Medidas</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>&amp;Abrir fichero…</source>
        <translation>&amp;Open file…</translation>
    </message>
    <message>
        <source>Medidas que se conocen (fondos %1, los de la ventana)</source>
        <extracomment>%1 is the heads&apos; name, as &quot;Klöpper (DIN 28011)&quot;.</extracomment>
        <translation>Known values (%1 heads, as in the window)</translation>
    </message>
    <message>
        <source>&amp;Longitud: %1</source>
        <translation>&amp;Length: %1</translation>
    </message>
    <message>
        <source>&amp;Diámetro: %1</source>
        <translation>&amp;Diameter: %1</translation>
    </message>
    <message>
        <source>&amp;Profundidad de los fondos: %1</source>
        <translation>Head dep&amp;th: %1</translation>
    </message>
    <message>
        <source>&amp;Inclinación: %1</source>
        <translation>&amp;Slope: %1</translation>
    </message>
    <message>
        <source>Punto de &amp;medida: %1</source>
        <translation>&amp;Measuring point: %1</translation>
    </message>
    <message>
        <source>Resultado de la calibración</source>
        <translation>Calibration result</translation>
    </message>
    <message>
        <source>&amp;Resultado:</source>
        <translation>&amp;Result:</translation>
    </message>
    <message>
        <source>Abrir las medidas</source>
        <translation>Open the measurements</translation>
    </message>
    <message>
        <source>Medidas CSV (*.csv *.txt);;Todos (*)</source>
        <translation>CSV measurements (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>No se pueden usar las medidas de «%1»: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why its measurements were refused.</extracomment>
        <translation>The measurements in “%1” cannot be used: %2</translation>
    </message>
    <message>
        <source>Calculando el depósito…</source>
        <translation>Calculating the tank…</translation>
    </message>
    <message>
        <source>Calc&amp;ular</source>
        <translation>Calc&amp;ulate</translation>
    </message>
    <message>
        <source>Poner en el &amp;formulario</source>
        <translation>Put into the &amp;form</translation>
    </message>
    <message>
        <source>Ya había líquido antes de la primera medida: hallar también ese volumen i&amp;nicial</source>
        <translation>There was already liquid before the first measurement: also find that &amp;initial volume</translation>
    </message>
</context>
<context>
    <name>CalibrationReport</name>
    <message>
        <source>litros</source>
        <extracomment>The unit of litres after a number, as in &quot;180,0 litros&quot;.</extracomment>
        <translation>litres</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A percentage: %1 is the number. Spanish leaves a blank before the sign.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>longitud</source>
        <translation>length</translation>
    </message>
    <message>
        <source>diámetro</source>
        <translation>diameter</translation>
    </message>
    <message>
        <source>profundidad de los fondos</source>
        <translation>head depth</translation>
    </message>
    <message>
        <source>inclinación</source>
        <translation>slope</translation>
    </message>
    <message>
        <source>punto de medida</source>
        <translation>measuring point</translation>
    </message>
    <message>
        <source>volumen inicial</source>
        <translation>initial volume</translation>
    </message>
    <message>
        <source>%1 ± %2</source>
        <extracomment>A measure found and its standard uncertainty: %1 the value, %2 the uncertainty, each followed by its unit, as &quot;3,046 m ± 0,003 m&quot;.</extracomment>
        <translation>%1 ± %2</translation>
    </message>
    <message>
        <source>La línea %1 se aparta %2 cm del depósito hallado, más de tres veces lo que se apartan las demás: probablemente se leyó o se anotó mal.</source>
        <extracomment>%1 is a line of the measurements&apos; file, %2 centimetres (with a sign) by which its reading differs from the fitted tank&apos;s.</extracomment>
        <translation>Line %1 differs by %2 cm from the tank found, more than three times as much as the others do: it was probably misread or written down wrongly.</translation>
    </message>
    <message>
        <source>línea</source>
        <translation>line</translation>
    </message>
    <message>
        <source>altura (cm)</source>
        <translation>height (cm)</translation>
    </message>
    <message>
        <source>residuo (cm)</source>
        <translation>residual (cm)</translation>
    </message>
    <message>
        <source>residuo (litros)</source>
        <translation>residual (litres)</translation>
    </message>
    <message>
        <source>Media cuadrática de los residuos: %1 cm, %2 litros.</source>
        <extracomment>%1 in centimetres, %2 in litres: the residuals&apos; root mean square.</extracomment>
        <translation>Root mean square of the residuals: %1 cm, %2 litres.</translation>
    </message>
    <message>
        <source>las medidas no bastan para hallar la medida «%1»: valores muy distintos de ella las explican igual de bien; indíquela si la conoce, o indique otra medida que se conozca</source>
        <extracomment>%1 is a measure&apos;s name, as &quot;la inclinación&quot; without its article: &quot;inclinación&quot;.</extracomment>
        <translation>the measurements are not enough to find the %1: very different values of it explain them equally well; give it if you know it, or give another value that is known</translation>
    </message>
    <message numerus="yes">
        <source>hacen falta al menos %n medidas para hallar lo que no se conoce del depósito, y hay %1</source>
        <extracomment>%n is the fewest measurements needed (the measures to find and two); %1 how many there are.</extracomment>
        <translation>
            <numerusform>at least %n measurement is needed to find what is not known about the tank (%1 given)</numerusform>
            <numerusform>at least %n measurements are needed to find what is not known about the tank (%1 given)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Depósito hallado a partir de %n lecturas, cada medida con su incertidumbre típica:</source>
        <translation>
            <numerusform>Tank found from %n reading, each value with its standard uncertainty:</numerusform>
            <numerusform>Tank found from %n readings, each value with its standard uncertainty:</numerusform>
        </translation>
    </message>
    <message>
        <source>el ajuste no llegó a un depósito estable tras %1 pasos: revise las lecturas, o indique alguna medida del depósito que se conozca</source>
        <extracomment>%1 is how many steps the fit took.</extracomment>
        <translation>the fit did not reach a steady tank after %1 steps: check the readings, or give a value of the tank that is known</translation>
    </message>
    <message numerus="yes">
        <source>Depósito dado, sin medidas que hallar, comprobado con %n lecturas.</source>
        <extracomment>%n is how many measurements were read.</extracomment>
        <translation>
            <numerusform>Tank given, with no values to find, checked against %n reading.</numerusform>
            <numerusform>Tank given, with no values to find, checked against %n readings.</numerusform>
        </translation>
    </message>
    <message>
        <source>Residuos, lo medido menos lo que da el depósito:</source>
        <translation>Residuals, what was measured minus what the tank gives:</translation>
    </message>
    <message>
        <source>lleno</source>
        <extracomment>In the residuals&apos; column of a reading taken once the tank was full.</extracomment>
        <translation>full</translation>
    </message>
    <message>
        <source>Desde la línea %1, las lecturas repiten la más alta: el depósito ya estaba lleno, y no cuentan en el ajuste.</source>
        <extracomment>%1 is the first line of the file whose reading repeats the highest one at the fill&apos;s end: the tank was full, and those readings are left out of the fit.</extracomment>
        <translation>From line %1 on, the readings repeat the highest: the tank was already full, and they do not count in the fit.</translation>
    </message>
</context>
<context>
    <name>ColumnNames</name>
    <message>
        <source>Altura (cm)</source>
        <translation>Height (cm)</translation>
    </message>
    <message>
        <source>Litros</source>
        <translation>Litres</translation>
    </message>
    <message>
        <source>Capacidad (%)</source>
        <translation>Capacity (%)</translation>
    </message>
    <message>
        <source>Litros por cm</source>
        <translation>Litres per cm</translation>
    </message>
    <message>
        <source>Litros hasta lleno</source>
        <translation>Litres to fill</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Uso: nivel-deposito [ORDEN OPCIONES]</source>
        <extracomment>The first line of &quot;nivel-deposito --help&quot;, also shown after a refusal. ORDEN (a command) and OPCIONES (its options) are placeholders in capitals: translate them as the help&apos;s others.</extracomment>
        <translation>Usage: nivel-deposito [COMMAND OPTIONS]</translation>
    </message>
    <message>
        <source>Sin argumentos abre la ventana de la simulación; con la orden tabla, la ventana «Tabla
de aforo», que calcula, dibuja, guarda e imprime la tabla de cualquier depósito. Las demás
órdenes trabajan sin pantalla:</source>
        <extracomment>Part of the help. &quot;tabla&quot; is a command, typed as is; «Tabla de aforo» is the title of the table window. Keep the lines within 90 columns.</extracomment>
        <translation>With no arguments it opens the simulation window; with the command tabla, the “Strapping
Table” window, which calculates, draws, saves and prints the table of any tank. The other
commands work without a display:</translation>
    </message>
    <message>
        <source>  volumen -l L -d D -a H [DEPÓSITO]
      los litros de un depósito de L m de longitud y D cm de diámetro cuando la varilla
      marca H cm; con fondos semiesféricos, sin inclinación y números enteros, el mismo
      texto que la ventana</source>
        <extracomment>Part of the help: the command &quot;volumen&quot;. Keep the command, the options (-l, -d, -a) and the indentation as they are; L, D, H and DEPÓSITO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  volumen -l L -d D -a H [TANK]
      the litres in a tank L m long and D cm in diameter when the dipstick reads
      H cm; with hemispherical heads, no slope and whole numbers, the same text as
      the window</translation>
    </message>
    <message>
        <source>  altura -l L -d D [DEPÓSITO] -v LITROS
      la altura más baja, en centésimas de centímetro, que alcanza LITROS</source>
        <extracomment>Part of the help: the command &quot;altura&quot;. Keep the command, the options and the indentation as they are; L, D, DEPÓSITO and LITROS are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  altura -l L -d D [TANK] -v LITRES
      the lowest height, in hundredths of a centimetre, that holds LITRES</translation>
    </message>
    <message>
        <source>  varilla -l L -d D [DEPÓSITO] [--cada LITROS] -o FICHERO.pdf
      la escala de la varilla a tamaño real, en tiras de A4 para recortar y pegar: una
      marca cada LITROS (un paso redondo con las marcas a 3 mm o más si no se indica) y
      los centímetros en el otro borde</source>
        <extracomment>Part of the help: the command &quot;varilla&quot; (the dipstick&apos;s scale). Keep the command, the options, &quot;.pdf&quot; and the indentation as they are; L, D, DEPÓSITO, LITROS and FICHERO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  varilla -l L -d D [TANK] [--cada LITRES] -o FILE.pdf
      the dipstick&apos;s scale at actual size, on A4 strips to cut out and glue together: one
      mark every LITRES (a round step with the marks 3 mm or more apart if not given)
      and the centimetres on the other edge</translation>
    </message>
    <message>
        <source>argumento de más «%1» (nivel-deposito --help)</source>
        <extracomment>%1 is an argument the command does not take, as the user typed it.</extracomment>
        <translation>extra argument “%1” (nivel-deposito --help)</translation>
    </message>
    <message>
        <source>la altura del líquido en centímetros, un número de 0 a %1</source>
        <extracomment>What -a (--altura) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the highest height the dipstick reads.</extracomment>
        <translation>the height of the liquid in centimetres, a number from 0 to %1</translation>
    </message>
    <message>
        <source>un volumen en litros de 0 a %1, lo más que el depósito mide</source>
        <extracomment>What -v (--volumen) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the most litres the dipstick reads.</extracomment>
        <translation>a volume in litres from 0 to %1, the most that can be measured in the tank</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <extracomment>The result of the command &quot;altura&quot;: %1 is a height to the hundredth, and cm the symbol of the unit, centimetres.</extracomment>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the reason, such as &quot;no queda espacio en el disco&quot; (context Reasons) or &quot;es una carpeta&quot; (context Output).</extracomment>
        <translation>cannot write “%1”: %2</translation>
    </message>
    <message>
        <source>%1 «%2» no es un nombre válido en la codificación del sistema: elija un nombre con letras de ella</source>
        <extracomment>%1 is the option -o (--salida), %2 the file&apos;s name as typed, with a character the system&apos;s encoding has no letter for.</extracomment>
        <translation>%1 “%2” is not a valid name in the system&apos;s encoding: choose a name made of characters it has</translation>
    </message>
    <message>
        <source>la tabla tendría %1 filas y no puede pasar de %2: aumente %3 o reduzca %4</source>
        <extracomment>%1 is the rows the table would have, more than %2; %3 is the option -p (--paso) and %4 the option -d (--diametro).</extracomment>
        <translation>the table would have %1 rows and cannot have more than %2: increase %3 or reduce %4</translation>
    </message>
    <message>
        <source>no se pudo componer la tabla para imprimir</source>
        <extracomment>Why the table&apos;s file was not written: the printable table could not be made.</extracomment>
        <translation>could not produce the table for printing</translation>
    </message>
    <message>
        <source>los litros entre dos marcas, un número mayor que 0</source>
        <extracomment>What --cada takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options): the litres between two marks of the dipstick.</extracomment>
        <translation>the litres between two marks, a number greater than 0</translation>
    </message>
    <message>
        <source>%1 %2 daría más de %3 marcas en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %3 is the most marks a dipstick takes.</extracomment>
        <translation>%1 %2 would give more than %3 marks on the dipstick, and there must be between 2 and %3</translation>
    </message>
    <message>
        <source>%1 %2 daría una marca en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %3 is the most marks a dipstick takes.</extracomment>
        <translation>%1 %2 would give one mark on the dipstick, and there must be between 2 and %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 daría %n marcas en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %n is the marks it would give, fewer than two (one has a message of its own); %3 is the most marks a dipstick takes.</extracomment>
        <translation>
            <numerusform>%1 %2 would give %n mark on the dipstick, and there must be between 2 and %3</numerusform>
            <numerusform>%1 %2 would give %n marks on the dipstick, and there must be between 2 and %3</numerusform>
        </translation>
    </message>
    <message>
        <source>con %1 %2 dos marcas quedarían a %3 mm, y no se distinguirían impresas: el paso debe dejarlas a 1 mm o más (sin %1, a 3 mm)</source>
        <extracomment>%1 %2 are the option --cada and its value; %3 is a distance in millimetres (mm).</extracomment>
        <translation>with %1 %2 two marks would be %3 mm apart, too close to tell apart in print: the step must keep them 1 mm or more apart (without %1, 3 mm)</translation>
    </message>
    <message>
        <source>la varilla se escribe en PDF: indique %1 FICHERO.pdf</source>
        <extracomment>%1 is the option -o (--salida); FICHERO is the placeholder of the help&apos;s lines.</extracomment>
        <translation>the dipstick is written as PDF: give %1 FILE.pdf</translation>
    </message>
    <message>
        <source>no se pudo componer la varilla para imprimir</source>
        <extracomment>Why the dipstick&apos;s file was not written: its pages could not be made.</extracomment>
        <translation>could not produce the dipstick for printing</translation>
    </message>
    <message>
        <source>la orden tabla abre la ventana «Tabla de aforo» y no toma opciones: el depósito se escribe en ella, no «%1»</source>
        <extracomment>&quot;tabla&quot; is the command, typed as is; «Tabla de aforo» the window&apos;s title; %1 is what the user typed after the command.</extracomment>
        <translation>the command tabla opens the “Strapping Table” window and takes no options: the tank is entered in the window, not “%1”</translation>
    </message>
    <message>
        <source>%1 debe ser un fichero que termine en .csv, en .pdf o en .xlsx, no «%2»</source>
        <extracomment>%1 is the option -o (--salida), %2 the file&apos;s name as typed.</extracomment>
        <translation>%1 must be a file ending in .csv, .pdf or .xlsx, not “%2”</translation>
    </message>
    <message>
        <source>no se pudo componer la hoja de cálculo</source>
        <extracomment>Why the table&apos;s file was not written: the spreadsheet could not be made.</extracomment>
        <translation>could not produce the spreadsheet</translation>
    </message>
    <message>
        <source>  aforo -l L -d D [DEPÓSITO] [-p PASO] [-o FICHERO]
      la tabla de aforo: los litros y el porcentaje de la capacidad a cada PASO cm de
      altura (1 cm si no se indica), hasta lo más alto que marca la varilla; en CSV por
      la salida estándar, o en FICHERO, que termina en .csv (CSV), en .pdf (tabla para
      imprimir, con su curva) o en .xlsx (hoja de cálculo, con su curva)</source>
        <extracomment>Part of the help: the command &quot;aforo&quot;. Keep the command, the options, the file suffixes and the indentation as they are; L, D, DEPÓSITO, PASO and FICHERO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  aforo -l L -d D [TANK] [-p STEP] [-o FILE]
      the strapping table: the litres and the percentage of the capacity at every STEP
      cm of height (1 cm if not given), up to the highest mark on the dipstick; as CSV
      on standard output, or in FILE, which ends in .csv (CSV), .pdf (a table for
      printing, with its curve) or .xlsx (a spreadsheet, with its curve)</translation>
    </message>
    <message>
        <source>%1 litros no llegan al cero de la varilla: con el depósito inclinado, en el cero ya hay %2 litros, y menos no se puede leer</source>
        <extracomment>%1 the litres asked for (with -v), %2 those the tank holds when the dipstick reads 0.</extracomment>
        <translation>%1 litres do not reach the dipstick&apos;s zero: the tank is tilted and already holds %2 litres at zero; less cannot be read</translation>
    </message>
    <message>
        <source>la varilla de este depósito lee %1 cm: no caben dos marcas a 3 mm o más (con %2, a 1 mm o más)</source>
        <extracomment>%1 is how long the dipstick reads, in centimetres; %2 the option --cada.</extracomment>
        <translation>this tank&apos;s dipstick reads %1 cm: two marks 3 mm or more apart do not fit (with %2, 1 mm or more)</translation>
    </message>
    <message>
        <source>falta la opción %1: el fichero CSV de las medidas, con las columnas litros y altura_cm</source>
        <extracomment>%1 is the option -m (--medidas); litros and altura_cm are the columns&apos; names.</extracomment>
        <translation>missing option %1: the CSV file of the measurements, with the columns litros and altura_cm</translation>
    </message>
    <message>
        <source>las medidas de «%1» no valen: %2</source>
        <extracomment>%1 is the measurements&apos; file, %2 why it was refused.</extracomment>
        <translation>the measurements in “%1” are not valid: %2</translation>
    </message>
    <message>
        <source>no se puede leer «%1»: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the reason it could not be read.</extracomment>
        <translation>cannot read “%1”: %2</translation>
    </message>
    <message>
        <source>falta la orden (volumen, aforo, altura, varilla o calibrar) antes de «%1»</source>
        <extracomment>%1 is what the user typed first, an option; the names of the commands stay as they are.</extracomment>
        <translation>missing command (volumen, aforo, altura, varilla or calibrar) before “%1”</translation>
    </message>
    <message>
        <source>orden desconocida «%1»: las órdenes son volumen, aforo, altura, varilla y calibrar (nivel-deposito --help)</source>
        <extracomment>%1 is what the user typed as a command; the names of the commands stay as they are.</extracomment>
        <translation>unknown command “%1”: the commands are volumen, aforo, altura, varilla and calibrar (nivel-deposito --help)</translation>
    </message>
    <message>
        <source>Estado de salida: 0 si la orden se cumplió; 2 si los argumentos no valen (no se escribe
nada); 1 si la salida no pudo completarse (un fichero queda como estaba) o si calibrar
no halló el depósito.</source>
        <extracomment>The help&apos;s last part: the program&apos;s exit statuses 0, 2 and 1. Keep the lines within 90 columns.</extracomment>
        <translation>Exit status: 0 if the command was carried out; 2 if the arguments are not valid (nothing
is written); 1 if the output could not be completed (a file is left as it was) or if
calibrar did not find the tank.</translation>
    </message>
    <message>
        <source>  calibrar -m CSV [DEPÓSITO] [--inicial] [-o FICHERO]
      halla, a partir de una calibración con agua, las medidas del depósito que no se
      den: el fichero CSV tiene una línea por cada adición, con los litros del contador y
      la altura leída en las columnas litros y altura_cm; escribe en la salida estándar el
      depósito hallado como opciones de las demás órdenes, y en la de errores, para
      leerlo, cada medida con su incertidumbre y los residuos; -o guarda la tabla del
      depósito hallado</source>
        <extracomment>Part of the help: the command &quot;calibrar&quot;. Keep the command, the options, litros, altura_cm and the indentation as they are; CSV, FICHERO and DEPÓSITO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  calibrar -m CSV [TANK] [--inicial] [-o FILE]
      finds the values of the tank that are not given, from a calibration with water:
      the CSV file has one line per addition, with the meter&apos;s litres and the dipstick
      reading in the columns litros and altura_cm; writes the tank found to standard
      output as options for the other commands and, to standard error, for people to
      read, each value with its uncertainty and the residuals; -o saves the table of the
      tank found</translation>
    </message>
    <message>
        <source>%1 «%2» es el fichero de las medidas (%3): la tabla lo sustituiría; elija otro</source>
        <extracomment>%1 is the option -o (--salida), %2 the file&apos;s name; %3 the option -m (--medidas).</extracomment>
        <translation>%1 “%2” is the measurements&apos; file (%3): the table would replace it; choose another</translation>
    </message>
</context>
<context>
    <name>DipstickPages</name>
    <message>
        <source>Varilla</source>
        <translation>Dipstick</translation>
    </message>
    <message>
        <source>Varilla de aforo</source>
        <translation>Calibrated dipstick</translation>
    </message>
    <message>
        <source>tira %1 de %2, de %3 a %4 cm</source>
        <translation>strip %1 of %2, from %3 to %4 cm</translation>
    </message>
    <message numerus="yes">
        <source>Una marca cada %1 litros.</source>
        <extracomment>%1 is the step in litres, written as on the marks: the singular form is for a step of exactly 1, the plural for any other (2, 2.5, 0.5).</extracomment>
        <translation>
            <numerusform>One mark every %1 litre.</numerusform>
            <numerusform>One mark every %1 litres.</numerusform>
        </translation>
    </message>
    <message>
        <source>El cero es el fondo del depósito en la varilla.</source>
        <translation>Zero on the dipstick is the bottom of the tank.</translation>
    </message>
    <message>
        <source>En el cero el depósito ya tiene %1 litros: está inclinado y la varilla no llega a lo más bajo.</source>
        <translation>At zero the tank already holds %1 litres: it is tilted and the dipstick does not reach its lowest point.</translation>
    </message>
    <message>
        <source>Recorte cada tira por su borde y pegue cada una sobre la anterior, con su borde ▼ en la línea ▲ de la misma unión.</source>
        <translation>Cut out each strip along its edge and glue each one onto the one before, with its ▼ edge on the ▲ line of the same join.</translation>
    </message>
    <message>
        <source>%1 litros</source>
        <translation>%1 litres</translation>
    </message>
    <message>
        <source>Imprima a tamaño real (100 %, sin ajustar a la página); la barra debe medir 10 cm</source>
        <translation>Print at actual size (100%, not fitted to the page); the bar must measure 10 cm</translation>
    </message>
    <message>
        <source>capacidad %1 litros</source>
        <translation>capacity %1 litres</translation>
    </message>
</context>
<context>
    <name>DipstickPrinting</name>
    <message>
        <source>imprima a tamaño real (100 %, sin ajustar a la página): la barra debe medir 10 cm</source>
        <translation>print at actual size (100%, not fitted to the page): the bar must measure 10 cm</translation>
    </message>
    <message>
        <source>Vista previa de la varilla: %1</source>
        <extracomment>%1 says to print at true size and check the bar.</extracomment>
        <translation>Dipstick print preview: %1</translation>
    </message>
    <message>
        <source>Imprimir la varilla: %1</source>
        <extracomment>%1 says to print at true size and check the bar.</extracomment>
        <translation>Print the dipstick: %1</translation>
    </message>
</context>
<context>
    <name>FormReading</name>
    <message>
        <source>«%1» puede ser %2 o %3: escriba uno de los dos.</source>
        <translation>“%1” could be %2 or %3: type one of the two.</translation>
    </message>
    <message>
        <source>Falta %1.</source>
        <translation>Enter %1.</translation>
    </message>
    <message>
        <source>Debe ser %1.</source>
        <translation>This must be %1.</translation>
    </message>
    <message>
        <source>la profundidad en centímetros, de más de 0 hasta el radio, %1</source>
        <translation>the depth in centimetres, more than 0 and up to the radius, %1</translation>
    </message>
    <message>
        <source>la profundidad en centímetros, un número mayor que 0</source>
        <translation>the depth in centimetres, a number greater than 0</translation>
    </message>
    <message>
        <source>un número de 0 a %1, la longitud en metros</source>
        <translation>a number from 0 to %1, the length in metres</translation>
    </message>
    <message>
        <source>un número de 0 a la longitud, en metros</source>
        <translation>a number from 0 to the length, in metres</translation>
    </message>
    <message>
        <source>Sin longitud y con fondos planos el depósito no guarda nada.</source>
        <translation>With no length and flat heads, the tank holds nothing.</translation>
    </message>
    <message>
        <source>El depósito pasa de mil billones de litros, más de lo que se calcula al céntimo.</source>
        <translation>The tank holds more than a thousand trillion litres, too much to calculate to the hundredth of a litre.</translation>
    </message>
    <message>
        <source>La tabla tendría %1 filas, y no puede pasar de %2: aumente el paso o reduzca el diámetro.</source>
        <translation>The table would have %1 rows, and it cannot have more than %2: increase the step or reduce the diameter.</translation>
    </message>
    <message>
        <source>la longitud en metros, de 0 en adelante</source>
        <translation>the length in metres, 0 or more</translation>
    </message>
    <message>
        <source>el diámetro interior en centímetros, mayor que 0</source>
        <translation>the inside diameter in centimetres, greater than 0</translation>
    </message>
    <message>
        <source>el paso en centímetros, de %1 en adelante</source>
        <translation>the step in centimetres, %1 or more</translation>
    </message>
    <message>
        <source>un número de -%1 a %1 (%)</source>
        <extracomment>%1 is the steepest slope, 10.</extracomment>
        <translation>a number from -%1 to %1 (%)</translation>
    </message>
    <message>
        <source>Las alturas se leen al centésimo de centímetro: escriba %1 o %2.</source>
        <extracomment>%1 and %2 are the hundredths of a centimetre below and above the step typed.</extracomment>
        <translation>Heights are read to the hundredth of a centimetre: enter %1 or %2.</translation>
    </message>
</context>
<context>
    <name>GeometryWords</name>
    <message>
        <source>Volumen de un depósito de agua</source>
        <translation>Volume of a water tank</translation>
    </message>
    <message>
        <source>L = longitud depósito</source>
        <translation>L = length of the tank</translation>
    </message>
    <message>
        <source>V = S × L × 1000 litros</source>
        <translation>V = S × L × 1000 litres</translation>
    </message>
</context>
<context>
    <name>Heads</name>
    <message>
        <source>semiesféricos</source>
        <translation>hemispherical</translation>
    </message>
    <message>
        <source>planos</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>elípticos</source>
        <translation>elliptical</translation>
    </message>
    <message>
        <source>cónicos</source>
        <translation>conical</translation>
    </message>
    <message>
        <source>en casquete</source>
        <translation>spherical-cap</translation>
    </message>
    <message>
        <source>Klöpper</source>
        <translation>Klöpper</translation>
    </message>
    <message>
        <source>Korbbogen</source>
        <translation>Korbbogen</translation>
    </message>
    <message>
        <source>ASME</source>
        <translation>ASME</translation>
    </message>
    <message>
        <source>con extremos semiesféricos</source>
        <translation>with hemispherical ends</translation>
    </message>
    <message>
        <source>con fondos planos</source>
        <translation>with flat heads</translation>
    </message>
    <message>
        <source>con fondos elípticos de %1 cm de profundidad</source>
        <translation>with elliptical heads %1 cm deep</translation>
    </message>
    <message>
        <source>con fondos cónicos de %1 cm de profundidad</source>
        <translation>with conical heads %1 cm deep</translation>
    </message>
    <message>
        <source>con fondos en casquete esférico de %1 cm de profundidad</source>
        <translation>with spherical-cap heads %1 cm deep</translation>
    </message>
    <message>
        <source>con fondos Klöpper (DIN 28011) de %1 cm de profundidad</source>
        <translation>with Klöpper (DIN 28011) heads %1 cm deep</translation>
    </message>
    <message>
        <source>con fondos Korbbogen (DIN 28013) de %1 cm de profundidad</source>
        <translation>with Korbbogen (DIN 28013) heads %1 cm deep</translation>
    </message>
    <message>
        <source>con fondos ASME de %1 cm de profundidad</source>
        <translation>with ASME heads %1 cm deep</translation>
    </message>
    <message>
        <source>Semiesféricos</source>
        <translation>Hemispherical</translation>
    </message>
    <message>
        <source>Planos</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>Elípticos</source>
        <translation>Elliptical</translation>
    </message>
    <message>
        <source>Cónicos</source>
        <translation>Conical</translation>
    </message>
    <message>
        <source>Casquete esférico</source>
        <translation>Spherical cap</translation>
    </message>
    <message>
        <source>Klöpper (DIN 28011)</source>
        <translation>Klöpper (DIN 28011)</translation>
    </message>
    <message>
        <source>Korbbogen (DIN 28013)</source>
        <translation>Korbbogen (DIN 28013)</translation>
    </message>
    <message>
        <source>ASME (100-6)</source>
        <translation>ASME (100-6)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Opciones (números con punto o con el separador decimal del sistema):</source>
        <translation>Options (numbers with a full stop or with the system&apos;s decimal separator):</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>The name of a value in the help: a length.</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>longitud del cilindro entre los fondos, en metros (0: una esfera)</source>
        <translation>length of the cylinder between the heads, in metres (0: a sphere)</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>The name of a value in the help: a diameter.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>diámetro interior, en centímetros</source>
        <translation>inside diameter, in centimetres</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>The name of a value in the help: a height.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>altura que marca la varilla, en centímetros</source>
        <translation>height the dipstick reads, in centimetres</translation>
    </message>
    <message>
        <source>DEPÓSITO (semiesférico y sin inclinación si no se indica):</source>
        <extracomment>DEPÓSITO is the placeholder of the commands&apos; lines.</extracomment>
        <translation>TANK (hemispherical heads and no slope if not given):</translation>
    </message>
    <message>
        <source>TIPO</source>
        <extracomment>The name of a value in the help: a kind of heads.</extracomment>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>CM</source>
        <extracomment>The name of a value in the help: centimetres.</extracomment>
        <translation>CM</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The name of a value in the help: a percentage.</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>The name of a value in the help: metres.</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>dónde está la varilla, en metros desde el fondo izquierdo, sobre el fondo del cilindro (en el medio si no se indica)</source>
        <translation>where the dipstick is, in metres from the left head, over the bottom of the cylinder (in the middle if not given)</translation>
    </message>
    <message>
        <source>Opciones de las órdenes:</source>
        <translation>Command options:</translation>
    </message>
    <message>
        <source>PASO</source>
        <extracomment>The name of a value in the help: a step.</extracomment>
        <translation>STEP</translation>
    </message>
    <message>
        <source>paso de la tabla, en centímetros</source>
        <translation>step of the table, in centimetres</translation>
    </message>
    <message>
        <source>FICHERO</source>
        <extracomment>The name of a value in the help: a file.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>LITROS</source>
        <extracomment>The name of a value in the help: litres.</extracomment>
        <translation>LITRES</translation>
    </message>
    <message>
        <source>volumen en litros</source>
        <translation>volume in litres</translation>
    </message>
    <message>
        <source>litros entre dos marcas de la varilla</source>
        <translation>litres between two marks on the dipstick</translation>
    </message>
    <message>
        <source>muestra esta ayuda</source>
        <translation>show this help</translation>
    </message>
    <message>
        <source>muestra la versión</source>
        <translation>show the version</translation>
    </message>
    <message>
        <source>inclinación en tanto por ciento, de -%1 a %1: con P positivo el fondo izquierdo es el más bajo</source>
        <extracomment>%1 is the steepest slope, 10; P is the name of the value, as translated.</extracomment>
        <translation>slope as a percentage, from -%1 to %1: with P positive the left head is the lower one</translation>
    </message>
    <message>
        <source>forma de los fondos: %1</source>
        <extracomment>%1 lists the words the option takes, typed as they are.</extracomment>
        <translation>shape of the heads: %1</translation>
    </message>
    <message>
        <source>profundidad de cada fondo, en centímetros: obligatoria en %1, opcional en %2</source>
        <extracomment>%1 lists the heads that need a depth, %2 those that take one if given, as &quot;conico y casquete (hasta D/2)&quot; and &quot;eliptico (D/4 si no se da)&quot;.</extracomment>
        <translation>depth of each head, in centimetres: required for %1, optional for %2</translation>
    </message>
    <message>
        <source>%1 o %2</source>
        <extracomment>How the last of a list of choices joins the others: &quot;a, b o c&quot;.</extracomment>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <extracomment>How the last of a list joins the others: &quot;a, b y c&quot;.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 (hasta %2)</source>
        <translation>%1 (up to %2)</translation>
    </message>
    <message>
        <source>%1 (%2 si no se da)</source>
        <extracomment>A head whose depth is %2 (&quot;D/4&quot;) unless one is given.</extracomment>
        <translation>%1 (%2 if not given)</translation>
    </message>
    <message>
        <source>fichero de la tabla, .csv, .pdf o .xlsx</source>
        <translation>file for the table, .csv, .pdf or .xlsx</translation>
    </message>
    <message>
        <source>fichero de la calibración, con las columnas litros y altura_cm</source>
        <translation>file of the calibration, with the columns litros and altura_cm</translation>
    </message>
    <message>
        <source>CSV</source>
        <extracomment>The name of a value in the help: a CSV file.</extracomment>
        <translation>CSV</translation>
    </message>
    <message>
        <source>halla también los litros que ya había en el depósito antes de la primera medida</source>
        <translation>also find the litres that were already in the tank before the first measurement</translation>
    </message>
</context>
<context>
    <name>Identity</name>
    <message>
        <source>Simulaciones de Tecnología Industrial</source>
        <translation>Industrial Technology Simulations</translation>
    </message>
    <message>
        <source>Serie Diseño y control</source>
        <translation>Design and Control Series</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MeasurementFile</name>
    <message>
        <source>pasa de %1 KiB, y unas medidas de calibración caben en mucho menos: no parece un fichero de medidas</source>
        <extracomment>Why the measurements&apos; file is refused; %1 is the most kibibytes it may have (1024).</extracomment>
        <translation>it is larger than %1 KiB, and calibration measurements fit in much less: it does not look like a measurements file</translation>
    </message>
    <message>
        <source>no hay permiso para leerlo</source>
        <extracomment>Why the measurements&apos; file could not be read.</extracomment>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>no es un fichero de texto: guarde las medidas como CSV desde la hoja de cálculo</source>
        <translation>it is not a text file: save the measurements as CSV from the spreadsheet</translation>
    </message>
    <message>
        <source>la línea %1 pasa de %2 caracteres: no parece un fichero de medidas</source>
        <extracomment>%1 is a line of the file; %2 the most characters a line may have.</extracomment>
        <translation>line %1 is longer than %2 characters: it does not look like a measurements file</translation>
    </message>
    <message>
        <source>falta la columna «%1»: la primera línea debe nombrar las columnas, entre ellas %2 y %3</source>
        <extracomment>%1 is the column missing (litros or altura_cm), typed as is; %2 and %3 the two columns&apos; names, typed as they are.</extracomment>
        <translation>the column “%1” is missing: the first line must name the columns, %2 and %3 among them</translation>
    </message>
    <message>
        <source>la línea %1 no tiene valor en la columna %2</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name (litros or altura_cm).</extracomment>
        <translation>line %1 has no value in the column %2</translation>
    </message>
    <message>
        <source>los litros de la línea %1 (%2) no suben sobre los de la anterior: cada línea es el total del contador tras una adición</source>
        <extracomment>%1 is a line of the file, %2 its litres; the meter&apos;s total rises with each addition.</extracomment>
        <translation>the litres on line %1 (%2) do not rise above those on the line before: each line is the meter&apos;s total after an addition</translation>
    </message>
    <message>
        <source>la altura de la línea %1 (%2 cm) baja respecto a la anterior, aunque se añadió líquido: revise la lectura</source>
        <extracomment>%1 is a line of the file, %2 its reading in centimetres.</extracomment>
        <translation>the height on line %1 (%2 cm) is lower than on the line before, although liquid was added: check the reading</translation>
    </message>
    <message>
        <source>el número de la línea %1, columna %2, no puede ser negativo: «%3»</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name, %3 the number there.</extracomment>
        <translation>the number on line %1, column %2, cannot be negative: “%3”</translation>
    </message>
    <message>
        <source>la línea %1 pasa de %2 medidas, más de las que un ajuste toma: quite las que sobren</source>
        <extracomment>%1 is a line of the file; %2 the most measurements a calibration takes.</extracomment>
        <translation>line %1 goes beyond %2 measurements, more than a fit takes: remove the ones too many</translation>
    </message>
    <message>
        <source>el valor de la línea %1, columna %2, debe ser un número decimal sin exponente ni separador de miles, como %4, no «%3»</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name, %3 what the cell holds; %4 is a decimal number written with the locale&apos;s separator.</extracomment>
        <translation>the value on line %1, column %2, must be a decimal number with no exponent or thousands separator, such as %4, not “%3”</translation>
    </message>
    <message>
        <source>no es un fichero corriente: en la ventana, las medidas se abren de un fichero o se pegan</source>
        <extracomment>Why a file of measurements is not opened in the window: it is a FIFO, a device or a socket.</extracomment>
        <translation>not a regular file: in the window, measurements are opened from a file or pasted</translation>
    </message>
    <message>
        <source>la línea %1 tiene más celdas que la primera: si sus números llevan coma decimal, separe las celdas con punto y coma</source>
        <extracomment>%1 is a line of the file.</extracomment>
        <translation>line %1 has more cells than the first: if its numbers have decimal commas, separate the cells with semicolons</translation>
    </message>
    <message>
        <source>el número de la línea %1, columna %2, es demasiado grande para un depósito: «%3»</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name, %3 the number there.</extracomment>
        <translation>the number on line %1, column %2, is too large for a tank: “%3”</translation>
    </message>
</context>
<context>
    <name>NotebookAccessible</name>
    <message>
        <source>Pestañas</source>
        <translation>Tabs</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>falta la opción %1: %2</source>
        <extracomment>%1 is an option, such as &quot;-l (--longitud)&quot;; %2 what it takes, such as &quot;la longitud en metros, un número no menor que 0&quot; (contexts CommandLine and TankOptions).</extracomment>
        <translation>missing option %1: %2</translation>
    </message>
    <message>
        <source>%1 «%2» puede ser %3 o %4: escriba %3 o %4</source>
        <extracomment>%1 is an option, %2 the number typed with a full stop between digits (&quot;2.000&quot;), which reads as the decimal %3 (&quot;2&quot;) or as the thousands %4 (&quot;2000&quot;).</extracomment>
        <translation>%1 “%2” could be %3 or %4: type %3 or %4</translation>
    </message>
    <message>
        <source>%1 debe ser %2, no «%3»</source>
        <extracomment>%1 is an option, such as &quot;-l (--longitud)&quot;; %2 what it takes, such as &quot;la longitud en metros, un número no menor que 0&quot; (contexts CommandLine and TankOptions); %3 the value typed.</extracomment>
        <translation>%1 must be %2, not “%3”</translation>
    </message>
    <message>
        <source>opción desconocida «%1»: ¿quería decir «-%2 %3»? Deje un espacio entre la opción y su valor</source>
        <extracomment>%1 is what the user typed, such as &quot;-l1&quot;; &quot;-%2 %3&quot; the same with a space, such as &quot;-l 1&quot;.</extracomment>
        <translation>unknown option “%1”: did you mean “-%2 %3”? Leave a space between the option and its value</translation>
    </message>
    <message>
        <source>opción desconocida «%1» (nivel-deposito --help)</source>
        <extracomment>%1 is the option as the user typed it.</extracomment>
        <translation>unknown option “%1” (nivel-deposito --help)</translation>
    </message>
    <message>
        <source>falta el valor de la opción %1</source>
        <extracomment>%1 is an option, such as &quot;-l (--longitud)&quot;.</extracomment>
        <translation>missing value for the option %1</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>es una carpeta</source>
        <extracomment>Why a file cannot be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a folder&apos;s.</extracomment>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>es un dispositivo de bloques, no un fichero</source>
        <extracomment>Why a file cannot be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a block device&apos;s, such as a disk&apos;s.</extracomment>
        <translation>it is a block device, not a file</translation>
    </message>
    <message>
        <source>es un socket, no un fichero</source>
        <extracomment>Why a file cannot be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a socket&apos;s, a point of communication between programs.</extracomment>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>%1 no es una carpeta</source>
        <extracomment>Why a file cannot be written: %1 is the path of the folder the file should be in.</extracomment>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>no existe la carpeta %1</source>
        <extracomment>Why a file cannot be written: %1 is the path of the folder the file should be in.</extracomment>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>es una FIFO y ningún programa está leyendo de ella</source>
        <translation>it is a FIFO and no program is reading from it</translation>
    </message>
</context>
<context>
    <name>PlatformCheck</name>
    <message>
        <source>nivel-deposito: no hay pantalla (DISPLAY no está definida o no responde); ábralo desde una sesión de escritorio o con xvfb-run
</source>
        <translation>nivel-deposito: there is no display (DISPLAY is not set or does not answer); open it from a desktop session or with xvfb-run
</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>error desconocido</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>se ha agotado la cuota de disco</source>
        <translation>the disk quota has been used up</translation>
    </message>
    <message>
        <source>el fichero sería demasiado grande</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>no hay permiso para escribir ahí</source>
        <translation>no permission to write there</translation>
    </message>
    <message>
        <source>la operación no está permitida</source>
        <translation>the operation is not permitted</translation>
    </message>
    <message>
        <source>el sistema de ficheros es de solo lectura</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>error de entrada o salida del dispositivo</source>
        <translation>input or output error on the device</translation>
    </message>
    <message>
        <source>no existe la carpeta o el fichero</source>
        <translation>the folder or the file does not exist</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <extracomment>Why a file could not be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a folder&apos;s.</extracomment>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>hay demasiados enlaces simbólicos en la ruta</source>
        <translation>there are too many symbolic links in the path</translation>
    </message>
    <message>
        <source>hay demasiados ficheros abiertos</source>
        <translation>there are too many open files</translation>
    </message>
    <message>
        <source>no está abierta para escribir</source>
        <extracomment>Said of the standard output (la salida estándar, feminine), closed before the program began, after &quot;no se puede escribir en la salida estándar:&quot;.</extracomment>
        <translation>it is not open for writing</translation>
    </message>
    <message>
        <source>nadie lee al otro lado</source>
        <extracomment>Why a write failed: the program reading the pipe or FIFO has gone.</extracomment>
        <translation>nothing is reading at the other end</translation>
    </message>
    <message>
        <source>está ocupado</source>
        <extracomment>Why a file could not be written, after &quot;no se puede escribir «fichero»:&quot;: the file (el fichero, masculine) or the device is busy.</extracomment>
        <translation>it is busy</translation>
    </message>
    <message>
        <source>el dispositivo no existe</source>
        <extracomment>Why a file could not be written: the device the name leads to is not there.</extracomment>
        <translation>the device does not exist</translation>
    </message>
    <message>
        <source>no queda memoria</source>
        <translation>there is no memory left</translation>
    </message>
    <message>
        <source>no admite escritura</source>
        <extracomment>Why a file could not be written, after &quot;no se puede escribir «fichero»:&quot;: the file or the device takes no writing.</extracomment>
        <translation>it does not accept writing</translation>
    </message>
    <message>
        <source>error del sistema %1 (%2)</source>
        <extracomment>%1 is the system&apos;s number for the error (errno), %2 the system&apos;s own text for it.</extracomment>
        <translation>system error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>SpinEditAccessible</name>
    <message>
        <source>Aumentar</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Disminuir</source>
        <translation>Decrease</translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>Tabla de aforo</source>
        <extracomment>The name of the spreadsheet&apos;s sheet: at most 31 characters, without brackets, colons, asterisks, question marks or slashes.</extracomment>
        <translation>Strapping table</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>no se puede escribir en la salida estándar: %1</source>
        <extracomment>%1 is the reason, such as &quot;no queda espacio en el disco&quot; (context Reasons).</extracomment>
        <translation>cannot write to standard output: %1</translation>
    </message>
</context>
<context>
    <name>StrappingChart</name>
    <message>
        <source>Volumen (millones de litros)</source>
        <translation>Volume (millions of litres)</translation>
    </message>
    <message>
        <source>Volumen (miles de millones de litros)</source>
        <translation>Volume (billions of litres)</translation>
    </message>
    <message>
        <source>Volumen (billones de litros)</source>
        <translation>Volume (trillions of litres)</translation>
    </message>
    <message>
        <source>Volumen (litros)</source>
        <translation>Volume (litres)</translation>
    </message>
    <message>
        <source>Altura del líquido (cm)</source>
        <translation>Liquid height (cm)</translation>
    </message>
    <message>
        <source>Lleno: %1 litros</source>
        <translation>Full: %1 litres</translation>
    </message>
    <message>
        <source>Lectura máxima: %1 litros</source>
        <translation>Highest reading: %1 litres</translation>
    </message>
    <message>
        <source>Media altura (%1 cm): %2 litros</source>
        <translation>Half height (%1 cm): %2 litres</translation>
    </message>
    <message>
        <source>%1 cm: %2 litros</source>
        <extracomment>Beside the reading marked in the table, on its curve: %1 its height, %2 its litres.</extracomment>
        <translation>%1 cm: %2 litres</translation>
    </message>
</context>
<context>
    <name>StrappingCurve</name>
    <message>
        <source>Curva de aforo</source>
        <translation>Strapping curve</translation>
    </message>
    <message>
        <source>Marcada la altura de %1 cm, %2 litros</source>
        <translation>Marked height %1 cm, %2 litres</translation>
    </message>
    <message numerus="yes">
        <source>Los círculos son las %n medidas de la calibración</source>
        <extracomment>Said of the curve when a calibration&apos;s readings are drawn on it; %n is how many.</extracomment>
        <translation>
            <numerusform>The circle is the calibration&apos;s measurement</numerusform>
            <numerusform>The circles are the %n measurements of the calibration</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StrappingPages</name>
    <message>
        <source>Altura (cm)</source>
        <translation>Height (cm)</translation>
    </message>
    <message>
        <source>Litros</source>
        <translation>Litres</translation>
    </message>
    <message>
        <source>Tabla de aforo</source>
        <translation>Strapping Table</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>StrappingPreview</name>
    <message>
        <source>Nivel depósito</source>
        <translation>Tank Level</translation>
    </message>
    <message>
        <source>no se pudo componer %1</source>
        <translation>could not produce %1</translation>
    </message>
    <message>
        <source>No se pudo guardar %1 en «%2»: %3.</source>
        <translation>Could not save %1 to “%2”: %3.</translation>
    </message>
    <message>
        <source>la tabla de aforo</source>
        <translation>the strapping table</translation>
    </message>
    <message>
        <source>Componiendo %1…</source>
        <extracomment>While a file is made, %1 what it holds (&quot;la tabla de aforo&quot;).</extracomment>
        <translation>Preparing %1…</translation>
    </message>
</context>
<context>
    <name>StrappingSheet</name>
    <message>
        <source>Depósito cilíndrico horizontal %1</source>
        <translation>Horizontal cylindrical tank %1</translation>
    </message>
    <message>
        <source>Longitud: %1 m</source>
        <translation>Length: %1 m</translation>
    </message>
    <message>
        <source>Diámetro: %1 cm</source>
        <translation>Diameter: %1 cm</translation>
    </message>
    <message>
        <source>Inclinación: %1 %, medida a %2 m del fondo izquierdo</source>
        <translation>Slope: %1%, measured %2 m from the left head</translation>
    </message>
    <message>
        <source>Capacidad: %1 litros</source>
        <translation>Capacity: %1 litres</translation>
    </message>
    <message>
        <source>Alturas de %1 en %1 cm</source>
        <translation>Heights in steps of %1 cm</translation>
    </message>
    <message>
        <source>Tabla de aforo: longitud %1 m, diámetro %2 cm</source>
        <translation>Strapping table: length %1 m, diameter %2 cm</translation>
    </message>
    <message>
        <source>Tabla de aforo: longitud %1 m, diámetro %2 cm, fondos %3</source>
        <translation>Strapping table: length %1 m, diameter %2 cm, %3 heads</translation>
    </message>
    <message>
        <source>, inclinación %1 % medida a %2 m</source>
        <translation>, slope %1% measured at %2 m</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Nivel depósito</source>
        <translation>Tank Level</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>About</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Icono del programa</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>Memoria física disponible:</source>
        <translation>Physical memory available:</translation>
    </message>
    <message>
        <source>Memoria usada:</source>
        <translation>Memory in use:</translation>
    </message>
    <message>
        <source>Lo siento, no se encontró tu navegador</source>
        <translation>No web browser could be found</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The share of the memory in use, %1 a whole number: the language&apos;s own way with percent.</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Desplazamiento horizontal</source>
        <translation>Horizontal scrolling</translation>
    </message>
    <message>
        <source>Desplazamiento vertical</source>
        <translation>Vertical scrolling</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Volumen: %1 litros</source>
        <translation>Volume: %1 litres</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>%1 page</translation>
    </message>
    <message>
        <source>Nivel depósito</source>
        <translation>Tank Level</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Tecnología de la Información</source>
        <translation>Information Technology</translation>
    </message>
    <message>
        <source>Diseño y control</source>
        <translation>Design and Control</translation>
    </message>
    <message>
        <source>Simulación </source>
        <translation>Simulation </translation>
    </message>
    <message>
        <source>LONGITUD</source>
        <translation>LENGTH</translation>
    </message>
    <message>
        <source>DIAMETRO</source>
        <translation>DIAMETER</translation>
    </message>
    <message>
        <source>Diámetro interior (en cm)</source>
        <translation>Inside diameter (in cm)</translation>
    </message>
    <message>
        <source>Longitud  depósito (en m.)</source>
        <translation>Length of tank (in m)</translation>
    </message>
    <message>
        <source>ALTURA</source>
        <translation>HEIGHT</translation>
    </message>
    <message>
        <source>Altura del agua (en cm)</source>
        <translation>Height of water (in cm)</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Diámetro:</source>
        <translation>Diameter:</translation>
    </message>
    <message>
        <source>Longitud:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>volumen depósito</source>
        <translation>tank volume</translation>
    </message>
    <message>
        <source>Longitud</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Diámetro</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Altura</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Nivel del depósito</source>
        <translation>Tank level</translation>
    </message>
    <message>
        <source>Escala de 0 a 100</source>
        <translation>Scale from 0 to 100</translation>
    </message>
    <message>
        <source>Longitud depósito (en m.)</source>
        <translation>Length of tank (in m)</translation>
    </message>
    <message>
        <source>Altura del líquido</source>
        <translation>Liquid height</translation>
    </message>
    <message>
        <source>Imagen del depósito</source>
        <translation>Picture of the tank</translation>
    </message>
    <message>
        <source>Una cuba cilíndrica está colocada horizontalmente.
Una vara de nivel permite la medida de la altura del 
líquido. Los datos fijos son los siguientes:
D = diámetro interior de la cuba,
L = longitud de la cuba,
H = altura del líquido,
S = superficie mojada.
Las unidades para la longitud y el diámetro es el metro.
El volumen se calcula en litros.</source>
        <extracomment>The memo keeps its place and has no scroll bar: break the lines where they fit.</extracomment>
        <translation>A cylindrical tank lies horizontally.
A dipstick is used to measure the height of the
liquid. The data are as follows:
D = inside diameter of the tank,
L = length of the tank,
H = height of the liquid,
S = wetted area (of the cross-section).
The unit for the length and the diameter is the metre.
The volume is calculated in litres.</translation>
    </message>
    <message>
        <source>Con esta ecuación se calcula
el casquete esférico correspondiente
a la parte llena de las dos semiesferas
adosadas al cilindro.

El volumen del depósito corresponde
a la suma del cilindro y el casquete
esférico.</source>
        <translation>This equation gives the spherical
cap formed by the filled part of
the two hemispheres joined to the
ends of the cylinder.

The volume of the tank is the sum
of the cylinder and the spherical
cap.</translation>
    </message>
    <message>
        <source>Diagrama: sección del depósito y fórmulas</source>
        <translation>Diagram: cross-section of the tank and formulae</translation>
    </message>
    <message>
        <source>Diagrama: casquete esférico y fórmula</source>
        <translation>Diagram: spherical cap and formula</translation>
    </message>
    <message>
        <source>Explicación del depósito</source>
        <translation>Explanation of the tank</translation>
    </message>
    <message>
        <source>Explicación del casquete esférico</source>
        <translation>Explanation of the spherical cap</translation>
    </message>
</context>
<context>
    <name>TablaAforo</name>
    <message>
        <source>Tabla de aforo</source>
        <translation>Strapping Table</translation>
    </message>
    <message>
        <source>Guardar &amp;CSV…</source>
        <translation>Save as &amp;CSV…</translation>
    </message>
    <message>
        <source>Guardar la tabla en CSV</source>
        <translation>Save the table as CSV</translation>
    </message>
    <message>
        <source>Tabla CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Guardar &amp;PDF…</source>
        <translation>Save &amp;as PDF…</translation>
    </message>
    <message>
        <source>Guardar la tabla en PDF</source>
        <translation>Save the table as PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Varilla…</source>
        <translation>D&amp;ipstick…</translation>
    </message>
    <message>
        <source>Guardar la varilla en PDF</source>
        <translation>Save the dipstick as PDF</translation>
    </message>
    <message>
        <source>La escala de la varilla a tamaño real, en PDF</source>
        <translation>The dipstick&apos;s scale at actual size, as PDF</translation>
    </message>
    <message>
        <source>Vista p&amp;revia</source>
        <translation>Print pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>P&amp;rint…</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copia la tabla entera, para pegarla en una hoja de cálculo</source>
        <translation>Copies the whole table, to paste it into a spreadsheet</translation>
    </message>
    <message>
        <source>C&amp;errar</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Acciones</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>El nombre del fichero debe terminar en %1: «%2».</source>
        <translation>The file name must end in %1: “%2”.</translation>
    </message>
    <message>
        <source>la tabla de aforo</source>
        <translation>the strapping table</translation>
    </message>
    <message>
        <source>la varilla</source>
        <translation>the dipstick</translation>
    </message>
    <message>
        <source>Vista previa de la tabla de aforo</source>
        <translation>Strapping Table Preview</translation>
    </message>
    <message>
        <source>Imprimir la tabla de aforo</source>
        <translation>Print the Strapping Table</translation>
    </message>
    <message>
        <source>El dibujo, la tabla y la curva son los del último depósito válido: corrija el campo en rojo.</source>
        <translation>The drawing, the table and the curve are those of the last valid tank: correct the field in red.</translation>
    </message>
    <message>
        <source>tabla-de-aforo</source>
        <extracomment>The start of a file&apos;s name, before the tank&apos;s heads and sizes: no blanks, no accents.</extracomment>
        <translation>strapping-table</translation>
    </message>
    <message>
        <source>varilla</source>
        <extracomment>The start of a file&apos;s name, before the tank&apos;s heads and sizes: no blanks, no accents.</extracomment>
        <translation>dipstick</translation>
    </message>
    <message>
        <source>Copiando la tabla…</source>
        <translation>Copying the table…</translation>
    </message>
    <message>
        <source>Guardar &amp;hoja de cálculo…</source>
        <translation>Save as &amp;spreadsheet…</translation>
    </message>
    <message>
        <source>Guardar la tabla en una hoja de cálculo</source>
        <translation>Save the table as a spreadsheet</translation>
    </message>
    <message>
        <source>Hoja de cálculo (*.xlsx)</source>
        <translation>Spreadsheet (*.xlsx)</translation>
    </message>
    <message>
        <source>La tabla y su curva para una hoja de cálculo, cada cifra un número</source>
        <translation>The table and its curve for a spreadsheet, every figure a number</translation>
    </message>
    <message>
        <source>I&amp;mprimir la varilla…</source>
        <translation>Print the dipstic&amp;k…</translation>
    </message>
    <message>
        <source>Vista previa de &amp;la varilla</source>
        <translation>Print preview of the &amp;dipstick</translation>
    </message>
    <message>
        <source>Cali&amp;brar…</source>
        <translation>Cali&amp;brate…</translation>
    </message>
    <message>
        <source>Halla las medidas del depósito a partir de las lecturas de un llenado con agua</source>
        <translation>Finds the tank&apos;s dimensions from the readings of a fill with water</translation>
    </message>
</context>
<context>
    <name>TableFiles</name>
    <message numerus="yes">
        <source>Los círculos de la curva son las %n medidas de la calibración</source>
        <extracomment>Below the tank&apos;s figures on the printed table&apos;s first page; %n is how many readings of the calibration its curve shows as rings.</extracomment>
        <translation>
            <numerusform>The circle on the curve is the calibration&apos;s measurement</numerusform>
            <numerusform>The circles on the curve are the %n measurements of the calibration</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TankForm</name>
    <message>
        <source>&amp;Longitud (m):</source>
        <translation>&amp;Length (m):</translation>
    </message>
    <message>
        <source>Longitud del cilindro entre los fondos, en metros: de 0 en adelante (0 con fondos semiesféricos es una esfera)</source>
        <translation>Length of the cylinder between the heads, in metres: 0 or more (0 with hemispherical heads gives a sphere)</translation>
    </message>
    <message>
        <source>&amp;Diámetro (cm):</source>
        <translation>&amp;Diameter (cm):</translation>
    </message>
    <message>
        <source>Diámetro interior, en centímetros: mayor que 0</source>
        <translation>Inside diameter, in centimetres: greater than 0</translation>
    </message>
    <message>
        <source>Forma de los dos fondos del depósito</source>
        <translation>Shape of the two heads of the tank</translation>
    </message>
    <message>
        <source>&amp;Fondos:</source>
        <translation>&amp;Heads:</translation>
    </message>
    <message>
        <source>&amp;Profundidad del fondo (cm):</source>
        <translation>Head dep&amp;th (cm):</translation>
    </message>
    <message>
        <source>Profundidad del fondo (cm)</source>
        <translation>Head depth (cm)</translation>
    </message>
    <message>
        <source>&amp;Inclinación (%):</source>
        <translation>&amp;Slope (%):</translation>
    </message>
    <message>
        <source>Inclinación (%)</source>
        <translation>Slope (%)</translation>
    </message>
    <message>
        <source>Punto de &amp;medida (m):</source>
        <translation>&amp;Measuring point (m):</translation>
    </message>
    <message>
        <source>Punto de medida (m)</source>
        <translation>Measuring point (m)</translation>
    </message>
    <message>
        <source>Dónde está la varilla, en metros desde el fondo izquierdo, de 0 a la longitud; vacío, en el medio</source>
        <translation>Where the dipstick is, in metres from the left head, from 0 to the length; if empty, in the middle</translation>
    </message>
    <message>
        <source>en el medio</source>
        <translation>in the middle</translation>
    </message>
    <message>
        <source>Pa&amp;so (cm):</source>
        <translation>Ste&amp;p (cm):</translation>
    </message>
    <message>
        <source>Paso (cm)</source>
        <translation>Step (cm)</translation>
    </message>
    <message>
        <source>Profundidad de cada fondo, en centímetros: la de los fondos que la toman empieza por la habitual; los demás muestran aquí la suya</source>
        <translation>Depth of each head, in centimetres: for heads that take one it starts at the usual depth; the others show their own here</translation>
    </message>
    <message>
        <source>Inclinación en tanto por ciento, de -%1 a %1: positiva, el fondo izquierdo es el más bajo; vacía, a nivel</source>
        <extracomment>%1 is the steepest slope, 10.</extracomment>
        <translation>Slope as a percentage, from -%1 to %1: if positive, the left head is the lower one; if empty, the tank is level</translation>
    </message>
    <message>
        <source>Paso de la tabla, en centímetros: de %1 en adelante, hasta %2 filas</source>
        <extracomment>%1 is the least step, a hundredth written with the locale&apos;s separator. %2 is the most rows a table has, 100000.</extracomment>
        <translation>Step of the table, in centimetres: %1 or more, up to %2 rows</translation>
    </message>
</context>
<context>
    <name>TankOptions</name>
    <message>
        <source>%1 debe ser uno de %2, no «%3»</source>
        <extracomment>%1 is the option -f (--fondos), %2 the list of its values (words to type as they are), %3 what the user typed.</extracomment>
        <translation>%1 must be one of %2, not “%3”</translation>
    </message>
    <message>
        <source>esos fondos (%1) tienen su propia profundidad: quite %2</source>
        <extracomment>%1 is the heads&apos; name as typed on the command line (plano, klopper...), %2 the option --profundidad.</extracomment>
        <translation>those heads (%1) have a depth of their own: remove %2</translation>
    </message>
    <message>
        <source>la profundidad de cada fondo en centímetros, un número mayor que 0 y no mayor que el radio, %1</source>
        <extracomment>What --profundidad takes for a spherical cap, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the radius in centimetres.</extracomment>
        <translation>the depth of each head in centimetres, a number greater than 0 and not greater than the radius, %1</translation>
    </message>
    <message>
        <source>la profundidad de cada fondo en centímetros, un número mayor que 0</source>
        <extracomment>What --profundidad takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>the depth of each head in centimetres, a number greater than 0</translation>
    </message>
    <message>
        <source>la longitud en metros, un número no menor que 0</source>
        <extracomment>What -l (--longitud) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>the length in metres, a number not less than 0</translation>
    </message>
    <message>
        <source>el diámetro interior en centímetros, un número mayor que 0</source>
        <extracomment>What -d (--diametro) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>the inside diameter in centimetres, a number greater than 0</translation>
    </message>
    <message>
        <source>el punto de medida en metros desde el fondo izquierdo, un número de 0 a %1, la longitud</source>
        <extracomment>What --punto takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the tank&apos;s length in metres.</extracomment>
        <translation>the measuring point in metres from the left head, a number from 0 to %1, the length</translation>
    </message>
    <message>
        <source>un depósito sin longitud y con fondos planos no guarda nada: aumente %1 o elija otros %2</source>
        <extracomment>%1 is the option -l (--longitud), %2 the option -f (--fondos).</extracomment>
        <translation>a tank with no length and flat heads holds nothing: increase %1 or choose other heads with %2</translation>
    </message>
    <message>
        <source>el depósito pasa de mil billones de litros, más de lo que se calcula al céntimo: reduzca %1 o %2</source>
        <extracomment>&quot;mil billones&quot; is 10^15 (a thousand million million); %1 is the option -l (--longitud), %2 the option -d (--diametro).</extracomment>
        <translation>the tank holds more than a thousand trillion litres, too much to calculate to the hundredth of a litre: reduce %1 or %2</translation>
    </message>
    <message>
        <source>la inclinación en tanto por ciento, un número de -%1 a %1</source>
        <extracomment>What -i (--inclinacion) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the steepest slope, 10.</extracomment>
        <translation>the slope as a percentage, a number from -%1 to %1</translation>
    </message>
    <message>
        <source>el paso en centímetros, un número de %1 en adelante</source>
        <extracomment>What -p (--paso) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the least step, 0.01 with the system&apos;s decimal separator.</extracomment>
        <translation>the step in centimetres, a number of %1 or more</translation>
    </message>
    <message>
        <source>%1 «%2» no es un número entero de centésimas: las alturas se leen al centésimo de centímetro; escriba %3 o %4</source>
        <extracomment>%1 is the option -p (--paso) and %2 the step typed, which falls between two hundredths of a centimetre; %3 and %4 are the hundredths below and above it.</extracomment>
        <translation>%1 “%2” is not a whole number of hundredths: heights are read to the hundredth of a centimetre; enter %3 or %4</translation>
    </message>
    <message>
        <source>el punto de medida en metros desde el fondo izquierdo, un número no menor que 0</source>
        <extracomment>What --punto takes where no length is given (calibrar finds it), in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>the measuring point in metres from the left head, a number not less than 0</translation>
    </message>
</context>
<context>
    <name>TankSketch</name>
    <message>
        <source>Dibujo del depósito</source>
        <translation>Drawing of the tank</translation>
    </message>
    <message>
        <source>Líquido a %1 cm de %2 en la varilla</source>
        <translation>Liquid at %1 cm on the dipstick, out of %2 cm</translation>
    </message>
    <message>
        <source>Sin depósito que dibujar</source>
        <translation>No tank to draw</translation>
    </message>
</context>
<context>
    <name>VolumeCaption</name>
    <message>
        <source>%1 Litros</source>
        <extracomment>%1 is the volume&apos;s figure (nothing for an empty tank), followed by the unit written in full, as the simulation&apos;s large read-out shows it.</extracomment>
        <translation>%1 litres</translation>
    </message>
</context>
</TS>
