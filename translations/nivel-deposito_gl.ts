<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="es">
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrar el depósito</source>
        <translation>Calibrar o depósito</translation>
    </message>
    <message>
        <source>Pegue las medidas de una calibración con agua, copiadas de una hoja de cálculo, o ábralas de un fichero CSV: una línea con los nombres de las columnas, entre ellas litros y altura_cm, y una línea por cada adición, con los litros que marca el contador y la altura que marca la varilla.</source>
        <translation>Pegue as medidas dunha calibración con auga, copiadas dunha folla de cálculo, ou ábraas dun ficheiro CSV: unha liña cos nomes das columnas, entre elas litros e altura_cm, e unha liña por cada adición, cos litros que marca o contador e a altura que marca a variña.</translation>
    </message>
    <message>
        <source>Medidas</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>&amp;Abrir fichero…</source>
        <translation>&amp;Abrir ficheiro…</translation>
    </message>
    <message>
        <source>Medidas que se conocen (fondos %1, los de la ventana)</source>
        <extracomment>%1 is the heads&apos; name, as &quot;Klöpper (DIN 28011)&quot;.</extracomment>
        <translation>Medidas que se coñecen (fondos %1, os da xanela)</translation>
    </message>
    <message>
        <source>&amp;Longitud: %1</source>
        <translation>&amp;Lonxitude: %1</translation>
    </message>
    <message>
        <source>&amp;Diámetro: %1</source>
        <translation>&amp;Diámetro: %1</translation>
    </message>
    <message>
        <source>&amp;Profundidad de los fondos: %1</source>
        <translation>Pr&amp;ofundidade dos fondos: %1</translation>
    </message>
    <message>
        <source>&amp;Inclinación: %1</source>
        <translation>&amp;Inclinación: %1</translation>
    </message>
    <message>
        <source>Punto de &amp;medida: %1</source>
        <translation>Punto de &amp;medida: %1</translation>
    </message>
    <message>
        <source>Resultado de la calibración</source>
        <translation>Resultado da calibración</translation>
    </message>
    <message>
        <source>&amp;Resultado:</source>
        <translation>&amp;Resultado:</translation>
    </message>
    <message>
        <source>Abrir las medidas</source>
        <translation>Abrir as medidas</translation>
    </message>
    <message>
        <source>Medidas CSV (*.csv *.txt);;Todos (*)</source>
        <translation>Medidas CSV (*.csv *.txt);;Todos (*)</translation>
    </message>
    <message>
        <source>No se pueden usar las medidas de «%1»: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why its measurements were refused.</extracomment>
        <translation>Non se poden usar as medidas de «%1»: %2</translation>
    </message>
    <message>
        <source>Calculando el depósito…</source>
        <translation>Calculando o depósito…</translation>
    </message>
    <message>
        <source>Calc&amp;ular</source>
        <translation>Calc&amp;ular</translation>
    </message>
    <message>
        <source>Poner en el &amp;formulario</source>
        <translation>Poñer no &amp;formulario</translation>
    </message>
    <message>
        <source>Ya había líquido antes de la primera medida: hallar también ese volumen i&amp;nicial</source>
        <translation>Xa había líquido antes da primeira medida: achar tamén ese volume i&amp;nicial</translation>
    </message>
</context>
<context>
    <name>CalibrationReport</name>
    <message>
        <source>litros</source>
        <extracomment>The unit of litres after a number, as in &quot;180,0 litros&quot;.</extracomment>
        <translation>litros</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A percentage: %1 is the number. Spanish leaves a blank before the sign.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>longitud</source>
        <translation>lonxitude</translation>
    </message>
    <message>
        <source>diámetro</source>
        <translation>diámetro</translation>
    </message>
    <message>
        <source>profundidad de los fondos</source>
        <translation>profundidade dos fondos</translation>
    </message>
    <message>
        <source>inclinación</source>
        <translation>inclinación</translation>
    </message>
    <message>
        <source>punto de medida</source>
        <translation>punto de medida</translation>
    </message>
    <message>
        <source>volumen inicial</source>
        <translation>volume inicial</translation>
    </message>
    <message>
        <source>%1 ± %2</source>
        <extracomment>A measure found and its standard uncertainty: %1 the value, %2 the uncertainty, each followed by its unit, as &quot;3,046 m ± 0,003 m&quot;.</extracomment>
        <translation>%1 ± %2</translation>
    </message>
    <message>
        <source>La línea %1 se aparta %2 cm del depósito hallado, más de tres veces lo que se apartan las demás: probablemente se leyó o se anotó mal.</source>
        <extracomment>%1 is a line of the measurements&apos; file, %2 centimetres (with a sign) by which its reading differs from the fitted tank&apos;s.</extracomment>
        <translation>A liña %1 apártase %2 cm do depósito achado, máis de tres veces o que se apartan as demais: probablemente houbo un erro ao lela ou ao anotala.</translation>
    </message>
    <message>
        <source>línea</source>
        <translation>liña</translation>
    </message>
    <message>
        <source>altura (cm)</source>
        <translation>altura (cm)</translation>
    </message>
    <message>
        <source>residuo (cm)</source>
        <translation>residuo (cm)</translation>
    </message>
    <message>
        <source>residuo (litros)</source>
        <translation>residuo (litros)</translation>
    </message>
    <message>
        <source>Media cuadrática de los residuos: %1 cm, %2 litros.</source>
        <extracomment>%1 in centimetres, %2 in litres: the residuals&apos; root mean square.</extracomment>
        <translation>Media cuadrática dos residuos: %1 cm, %2 litros.</translation>
    </message>
    <message>
        <source>las medidas no bastan para hallar la medida «%1»: valores muy distintos de ella las explican igual de bien; indíquela si la conoce, o indique otra medida que se conozca</source>
        <extracomment>%1 is a measure&apos;s name, as &quot;la inclinación&quot; without its article: &quot;inclinación&quot;.</extracomment>
        <translation>as medidas non bastan para achar a medida «%1»: valores moi distintos dela explícanas igual de ben; indíquea se a coñece, ou indique outra medida que se coñeza</translation>
    </message>
    <message numerus="yes">
        <source>hacen falta al menos %n medidas para hallar lo que no se conoce del depósito, y hay %1</source>
        <extracomment>%n is the fewest measurements needed (the measures to find and two); %1 how many there are.</extracomment>
        <translation>
            <numerusform>fai falta polo menos %n medida para achar o que non se coñece do depósito, e hai %1</numerusform>
            <numerusform>fan falta polo menos %n medidas para achar o que non se coñece do depósito, e hai %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Depósito hallado a partir de %n lecturas, cada medida con su incertidumbre típica:</source>
        <translation>
            <numerusform>Depósito achado a partir de %n lectura, cada medida coa súa incerteza típica:</numerusform>
            <numerusform>Depósito achado a partir de %n lecturas, cada medida coa súa incerteza típica:</numerusform>
        </translation>
    </message>
    <message>
        <source>el ajuste no llegó a un depósito estable tras %1 pasos: revise las lecturas, o indique alguna medida del depósito que se conozca</source>
        <extracomment>%1 is how many steps the fit took.</extracomment>
        <translation>o axuste non chegou a un depósito estable despois de %1 pasos: revise as lecturas, ou indique algunha medida do depósito que se coñeza</translation>
    </message>
    <message numerus="yes">
        <source>Depósito dado, sin medidas que hallar, comprobado con %n lecturas.</source>
        <extracomment>%n is how many measurements were read.</extracomment>
        <translation>
            <numerusform>Depósito dado, sen medidas que achar, comprobado con %n lectura.</numerusform>
            <numerusform>Depósito dado, sen medidas que achar, comprobado con %n lecturas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Residuos, lo medido menos lo que da el depósito:</source>
        <translation>Residuos, o medido menos o que dá o depósito:</translation>
    </message>
    <message>
        <source>lleno</source>
        <extracomment>In the residuals&apos; column of a reading taken once the tank was full.</extracomment>
        <translation>cheo</translation>
    </message>
    <message>
        <source>Desde la línea %1, las lecturas repiten la más alta: el depósito ya estaba lleno, y no cuentan en el ajuste.</source>
        <extracomment>%1 is the first line of the file whose reading repeats the highest one at the fill&apos;s end: the tank was full, and those readings are left out of the fit.</extracomment>
        <translation>Desde a liña %1, as lecturas repiten a máis alta: o depósito xa estaba cheo, e non contan no axuste.</translation>
    </message>
</context>
<context>
    <name>ColumnNames</name>
    <message>
        <source>Altura (cm)</source>
        <translation>Altura (cm)</translation>
    </message>
    <message>
        <source>Litros</source>
        <translation>Litros</translation>
    </message>
    <message>
        <source>Capacidad (%)</source>
        <translation>Capacidade (%)</translation>
    </message>
    <message>
        <source>Litros por cm</source>
        <translation>Litros por cm</translation>
    </message>
    <message>
        <source>Litros hasta lleno</source>
        <translation>Litros para encher</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Uso: nivel-deposito [ORDEN OPCIONES]</source>
        <extracomment>The first line of &quot;nivel-deposito --help&quot;, also shown after a refusal. ORDEN (a command) and OPCIONES (its options) are placeholders in capitals: translate them as the help&apos;s others.</extracomment>
        <translation>Uso: nivel-deposito [ORDE OPCIÓNS]</translation>
    </message>
    <message>
        <source>Sin argumentos abre la ventana de la simulación; con la orden tabla, la ventana «Tabla
de aforo», que calcula, dibuja, guarda e imprime la tabla de cualquier depósito. Las demás
órdenes trabajan sin pantalla:</source>
        <extracomment>Part of the help. &quot;tabla&quot; is a command, typed as is; «Tabla de aforo» is the title of the table window. Keep the lines within 90 columns.</extracomment>
        <translation>Sen argumentos abre a xanela da simulación; coa orde tabla, a xanela «Táboa de aforo»,
que calcula, debuxa, garda e imprime a táboa de calquera depósito. As demais ordes
traballan sen pantalla:</translation>
    </message>
    <message>
        <source>  volumen -l L -d D -a H [DEPÓSITO]
      los litros de un depósito de L m de longitud y D cm de diámetro cuando la varilla
      marca H cm; con fondos semiesféricos, sin inclinación y números enteros, el mismo
      texto que la ventana</source>
        <extracomment>Part of the help: the command &quot;volumen&quot;. Keep the command, the options (-l, -d, -a) and the indentation as they are; L, D, H and DEPÓSITO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  volumen -l L -d D -a H [DEPÓSITO]
      os litros dun depósito de L m de lonxitude e D cm de diámetro cando a variña
      marca H cm; con fondos semiesféricos, sen inclinación e números enteiros, o mesmo
      texto que a xanela</translation>
    </message>
    <message>
        <source>  altura -l L -d D [DEPÓSITO] -v LITROS
      la altura más baja, en centésimas de centímetro, que alcanza LITROS</source>
        <extracomment>Part of the help: the command &quot;altura&quot;. Keep the command, the options and the indentation as they are; L, D, DEPÓSITO and LITROS are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  altura -l L -d D [DEPÓSITO] -v LITROS
      a altura máis baixa, en centésimas de centímetro, que alcanza LITROS</translation>
    </message>
    <message>
        <source>  varilla -l L -d D [DEPÓSITO] [--cada LITROS] -o FICHERO.pdf
      la escala de la varilla a tamaño real, en tiras de A4 para recortar y pegar: una
      marca cada LITROS (un paso redondo con las marcas a 3 mm o más si no se indica) y
      los centímetros en el otro borde</source>
        <extracomment>Part of the help: the command &quot;varilla&quot; (the dipstick&apos;s scale). Keep the command, the options, &quot;.pdf&quot; and the indentation as they are; L, D, DEPÓSITO, LITROS and FICHERO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  varilla -l L -d D [DEPÓSITO] [--cada LITROS] -o FICHEIRO.pdf
      a escala da variña a tamaño real, en tiras de A4 para recortar e pegar: unha
      marca cada LITROS (un paso redondo coas marcas a 3 mm ou máis se non se indica) e
      os centímetros no outro bordo</translation>
    </message>
    <message>
        <source>argumento de más «%1» (nivel-deposito --help)</source>
        <extracomment>%1 is an argument the command does not take, as the user typed it.</extracomment>
        <translation>argumento de máis «%1» (nivel-deposito --help)</translation>
    </message>
    <message>
        <source>la altura del líquido en centímetros, un número de 0 a %1</source>
        <extracomment>What -a (--altura) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the highest height the dipstick reads.</extracomment>
        <translation>a altura do líquido en centímetros, un número de 0 a %1</translation>
    </message>
    <message>
        <source>un volumen en litros de 0 a %1, lo más que el depósito mide</source>
        <extracomment>What -v (--volumen) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the most litres the dipstick reads.</extracomment>
        <translation>un volume en litros de 0 a %1, o máximo que se pode medir no depósito</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <extracomment>The result of the command &quot;altura&quot;: %1 is a height to the hundredth, and cm the symbol of the unit, centimetres.</extracomment>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the reason, such as &quot;no queda espacio en el disco&quot; (context Reasons) or &quot;es una carpeta&quot; (context Output).</extracomment>
        <translation>non se pode escribir «%1»: %2</translation>
    </message>
    <message>
        <source>%1 «%2» no es un nombre válido en la codificación del sistema: elija un nombre con letras de ella</source>
        <extracomment>%1 is the option -o (--salida), %2 the file&apos;s name as typed, with a character the system&apos;s encoding has no letter for.</extracomment>
        <translation>%1 «%2» non é un nome válido na codificación do sistema: escolla un nome con letras dela</translation>
    </message>
    <message>
        <source>la tabla tendría %1 filas y no puede pasar de %2: aumente %3 o reduzca %4</source>
        <extracomment>%1 is the rows the table would have, more than %2; %3 is the option -p (--paso) and %4 the option -d (--diametro).</extracomment>
        <translation>a táboa tería %1 filas e non pode pasar de %2: aumente %3 ou reduza %4</translation>
    </message>
    <message>
        <source>no se pudo componer la tabla para imprimir</source>
        <extracomment>Why the table&apos;s file was not written: the printable table could not be made.</extracomment>
        <translation>non se puido compoñer a táboa para imprimir</translation>
    </message>
    <message>
        <source>los litros entre dos marcas, un número mayor que 0</source>
        <extracomment>What --cada takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options): the litres between two marks of the dipstick.</extracomment>
        <translation>os litros entre dúas marcas, un número maior que 0</translation>
    </message>
    <message>
        <source>%1 %2 daría más de %3 marcas en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %3 is the most marks a dipstick takes.</extracomment>
        <translation>%1 %2 daría máis de %3 marcas na variña, e deben ser de 2 a %3</translation>
    </message>
    <message>
        <source>%1 %2 daría una marca en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %3 is the most marks a dipstick takes.</extracomment>
        <translation>%1 %2 daría unha marca na variña, e deben ser de 2 a %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 daría %n marcas en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %n is the marks it would give, fewer than two (one has a message of its own); %3 is the most marks a dipstick takes.</extracomment>
        <translation>
            <numerusform>%1 %2 daría %n marca na variña, e deben ser de 2 a %3</numerusform>
            <numerusform>%1 %2 daría %n marcas na variña, e deben ser de 2 a %3</numerusform>
        </translation>
    </message>
    <message>
        <source>con %1 %2 dos marcas quedarían a %3 mm, y no se distinguirían impresas: el paso debe dejarlas a 1 mm o más (sin %1, a 3 mm)</source>
        <extracomment>%1 %2 are the option --cada and its value; %3 is a distance in millimetres (mm).</extracomment>
        <translation>con %1 %2 dúas marcas quedarían a %3 mm, e non se distinguirían impresas: o paso debe deixalas a 1 mm ou máis (sen %1, a 3 mm)</translation>
    </message>
    <message>
        <source>la varilla se escribe en PDF: indique %1 FICHERO.pdf</source>
        <extracomment>%1 is the option -o (--salida); FICHERO is the placeholder of the help&apos;s lines.</extracomment>
        <translation>a variña escríbese en PDF: indique %1 FICHEIRO.pdf</translation>
    </message>
    <message>
        <source>no se pudo componer la varilla para imprimir</source>
        <extracomment>Why the dipstick&apos;s file was not written: its pages could not be made.</extracomment>
        <translation>non se puido compoñer a variña para imprimir</translation>
    </message>
    <message>
        <source>la orden tabla abre la ventana «Tabla de aforo» y no toma opciones: el depósito se escribe en ella, no «%1»</source>
        <extracomment>&quot;tabla&quot; is the command, typed as is; «Tabla de aforo» the window&apos;s title; %1 is what the user typed after the command.</extracomment>
        <translation>a orde tabla abre a xanela «Táboa de aforo» e non toma opcións: o depósito escríbese nela, non «%1»</translation>
    </message>
    <message>
        <source>%1 debe ser un fichero que termine en .csv, en .pdf o en .xlsx, no «%2»</source>
        <extracomment>%1 is the option -o (--salida), %2 the file&apos;s name as typed.</extracomment>
        <translation>%1 debe ser un ficheiro que remate en .csv, en .pdf ou en .xlsx, non «%2»</translation>
    </message>
    <message>
        <source>no se pudo componer la hoja de cálculo</source>
        <extracomment>Why the table&apos;s file was not written: the spreadsheet could not be made.</extracomment>
        <translation>non se puido compoñer a folla de cálculo</translation>
    </message>
    <message>
        <source>  aforo -l L -d D [DEPÓSITO] [-p PASO] [-o FICHERO]
      la tabla de aforo: los litros y el porcentaje de la capacidad a cada PASO cm de
      altura (1 cm si no se indica), hasta lo más alto que marca la varilla; en CSV por
      la salida estándar, o en FICHERO, que termina en .csv (CSV), en .pdf (tabla para
      imprimir, con su curva) o en .xlsx (hoja de cálculo, con su curva)</source>
        <extracomment>Part of the help: the command &quot;aforo&quot;. Keep the command, the options, the file suffixes and the indentation as they are; L, D, DEPÓSITO, PASO and FICHERO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  aforo -l L -d D [DEPÓSITO] [-p PASO] [-o FICHEIRO]
      a táboa de aforo: os litros e a porcentaxe da capacidade a cada PASO cm de
      altura (1 cm se non se indica), ata o máis alto que marca a variña; en CSV pola
      saída estándar, ou en FICHEIRO, que remata en .csv (CSV), en .pdf (táboa para
      imprimir, coa súa curva) ou en .xlsx (folla de cálculo, coa súa curva)</translation>
    </message>
    <message>
        <source>%1 litros no llegan al cero de la varilla: con el depósito inclinado, en el cero ya hay %2 litros, y menos no se puede leer</source>
        <extracomment>%1 the litres asked for (with -v), %2 those the tank holds when the dipstick reads 0.</extracomment>
        <translation>%1 litros non chegan ao cero da variña: co depósito inclinado, no cero xa hai %2 litros, e menos non se pode ler</translation>
    </message>
    <message>
        <source>la varilla de este depósito lee %1 cm: no caben dos marcas a 3 mm o más (con %2, a 1 mm o más)</source>
        <extracomment>%1 is how long the dipstick reads, in centimetres; %2 the option --cada.</extracomment>
        <translation>a variña deste depósito le %1 cm: non caben dúas marcas a 3 mm ou máis (con %2, a 1 mm ou máis)</translation>
    </message>
    <message>
        <source>falta la opción %1: el fichero CSV de las medidas, con las columnas litros y altura_cm</source>
        <extracomment>%1 is the option -m (--medidas); litros and altura_cm are the columns&apos; names.</extracomment>
        <translation>falta a opción %1: o ficheiro CSV das medidas, coas columnas litros e altura_cm</translation>
    </message>
    <message>
        <source>las medidas de «%1» no valen: %2</source>
        <extracomment>%1 is the measurements&apos; file, %2 why it was refused.</extracomment>
        <translation>as medidas de «%1» non valen: %2</translation>
    </message>
    <message>
        <source>no se puede leer «%1»: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the reason it could not be read.</extracomment>
        <translation>non se pode ler «%1»: %2</translation>
    </message>
    <message>
        <source>falta la orden (volumen, aforo, altura, varilla o calibrar) antes de «%1»</source>
        <extracomment>%1 is what the user typed first, an option; the names of the commands stay as they are.</extracomment>
        <translation>falta a orde (volumen, aforo, altura, varilla ou calibrar) antes de «%1»</translation>
    </message>
    <message>
        <source>orden desconocida «%1»: las órdenes son volumen, aforo, altura, varilla y calibrar (nivel-deposito --help)</source>
        <extracomment>%1 is what the user typed as a command; the names of the commands stay as they are.</extracomment>
        <translation>orde descoñecida «%1»: as ordes son volumen, aforo, altura, varilla e calibrar (nivel-deposito --help)</translation>
    </message>
    <message>
        <source>Estado de salida: 0 si la orden se cumplió; 2 si los argumentos no valen (no se escribe
nada); 1 si la salida no pudo completarse (un fichero queda como estaba) o si calibrar
no halló el depósito.</source>
        <extracomment>The help&apos;s last part: the program&apos;s exit statuses 0, 2 and 1. Keep the lines within 90 columns.</extracomment>
        <translation>Estado de saída: 0 se a orde se executou; 2 se os argumentos non valen (non se escribe
nada); 1 se a saída non puido completarse (un ficheiro queda como estaba) ou se calibrar
non achou o depósito.</translation>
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
        <translation>  calibrar -m CSV [DEPÓSITO] [--inicial] [-o FICHEIRO]
      acha, a partir dunha calibración con auga, as medidas do depósito que non se dean:
      o ficheiro CSV ten unha liña por cada adición, cos litros do contador e a altura
      lida nas columnas litros e altura_cm; escribe na saída estándar o depósito achado
      como opcións das demais ordes, e na de erros, para lelo, cada medida coa súa
      incerteza e os residuos; -o garda a táboa do depósito achado</translation>
    </message>
    <message>
        <source>%1 «%2» es el fichero de las medidas (%3): la tabla lo sustituiría; elija otro</source>
        <extracomment>%1 is the option -o (--salida), %2 the file&apos;s name; %3 the option -m (--medidas).</extracomment>
        <translation>%1 «%2» é o ficheiro das medidas (%3): a táboa substituiríao; escolla outro</translation>
    </message>
</context>
<context>
    <name>DipstickPages</name>
    <message>
        <source>Varilla</source>
        <translation>Variña</translation>
    </message>
    <message>
        <source>Varilla de aforo</source>
        <translation>Variña de aforo</translation>
    </message>
    <message>
        <source>tira %1 de %2, de %3 a %4 cm</source>
        <translation>tira %1 de %2, de %3 a %4 cm</translation>
    </message>
    <message numerus="yes">
        <source>Una marca cada %1 litros.</source>
        <extracomment>%1 is the step in litres, written as on the marks: the singular form is for a step of exactly 1, the plural for any other (2, 2.5, 0.5).</extracomment>
        <translation>
            <numerusform>Unha marca cada %1 litro.</numerusform>
            <numerusform>Unha marca cada %1 litros.</numerusform>
        </translation>
    </message>
    <message>
        <source>El cero es el fondo del depósito en la varilla.</source>
        <translation>O cero é o fondo do depósito na variña.</translation>
    </message>
    <message>
        <source>En el cero el depósito ya tiene %1 litros: está inclinado y la varilla no llega a lo más bajo.</source>
        <translation>No cero o depósito xa ten %1 litros: está inclinado e a variña non chega ao máis baixo.</translation>
    </message>
    <message>
        <source>Recorte cada tira por su borde y pegue cada una sobre la anterior, con su borde ▼ en la línea ▲ de la misma unión.</source>
        <translation>Recorte cada tira polo seu bordo e pegue cada unha sobre a anterior, co seu bordo ▼ na liña ▲ da mesma unión.</translation>
    </message>
    <message>
        <source>%1 litros</source>
        <translation>%1 litros</translation>
    </message>
    <message>
        <source>Imprima a tamaño real (100 %, sin ajustar a la página); la barra debe medir 10 cm</source>
        <translation>Imprima a tamaño real (100 %, sen axustar á páxina); a barra debe medir 10 cm</translation>
    </message>
    <message>
        <source>capacidad %1 litros</source>
        <translation>capacidade %1 litros</translation>
    </message>
</context>
<context>
    <name>DipstickPrinting</name>
    <message>
        <source>imprima a tamaño real (100 %, sin ajustar a la página): la barra debe medir 10 cm</source>
        <translation>imprima a tamaño real (100 %, sen axustar á páxina): a barra debe medir 10 cm</translation>
    </message>
    <message>
        <source>Vista previa de la varilla: %1</source>
        <extracomment>%1 says to print at true size and check the bar.</extracomment>
        <translation>Vista previa da variña: %1</translation>
    </message>
    <message>
        <source>Imprimir la varilla: %1</source>
        <extracomment>%1 says to print at true size and check the bar.</extracomment>
        <translation>Imprimir a variña: %1</translation>
    </message>
</context>
<context>
    <name>FormReading</name>
    <message>
        <source>«%1» puede ser %2 o %3: escriba uno de los dos.</source>
        <translation>«%1» pode ser %2 ou %3: escriba un dos dous.</translation>
    </message>
    <message>
        <source>Falta %1.</source>
        <translation>Falta %1.</translation>
    </message>
    <message>
        <source>Debe ser %1.</source>
        <translation>Debe ser %1.</translation>
    </message>
    <message>
        <source>la profundidad en centímetros, de más de 0 hasta el radio, %1</source>
        <translation>a profundidade en centímetros, de máis de 0 ata o raio, %1</translation>
    </message>
    <message>
        <source>la profundidad en centímetros, un número mayor que 0</source>
        <translation>a profundidade en centímetros, un número maior que 0</translation>
    </message>
    <message>
        <source>un número de 0 a %1, la longitud en metros</source>
        <translation>un número de 0 a %1, a lonxitude en metros</translation>
    </message>
    <message>
        <source>un número de 0 a la longitud, en metros</source>
        <translation>un número de 0 ata a lonxitude, en metros</translation>
    </message>
    <message>
        <source>Sin longitud y con fondos planos el depósito no guarda nada.</source>
        <translation>Sen lonxitude e con fondos planos o depósito non contén nada.</translation>
    </message>
    <message>
        <source>El depósito pasa de mil billones de litros, más de lo que se calcula al céntimo.</source>
        <translation>O depósito pasa de mil billóns de litros, máis do que se calcula ao céntimo.</translation>
    </message>
    <message>
        <source>La tabla tendría %1 filas, y no puede pasar de %2: aumente el paso o reduzca el diámetro.</source>
        <translation>A táboa tería %1 filas, e non pode pasar de %2: aumente o paso ou reduza o diámetro.</translation>
    </message>
    <message>
        <source>la longitud en metros, de 0 en adelante</source>
        <translation>a lonxitude en metros, de 0 en diante</translation>
    </message>
    <message>
        <source>el diámetro interior en centímetros, mayor que 0</source>
        <translation>o diámetro interior en centímetros, maior que 0</translation>
    </message>
    <message>
        <source>el paso en centímetros, de %1 en adelante</source>
        <translation>o paso en centímetros, de %1 en diante</translation>
    </message>
    <message>
        <source>un número de -%1 a %1 (%)</source>
        <extracomment>%1 is the steepest slope, 10.</extracomment>
        <translation>un número de -%1 a %1 (%)</translation>
    </message>
    <message>
        <source>Las alturas se leen al centésimo de centímetro: escriba %1 o %2.</source>
        <extracomment>%1 and %2 are the hundredths of a centimetre below and above the step typed.</extracomment>
        <translation>As alturas lense ao centésimo de centímetro: escriba %1 ou %2.</translation>
    </message>
</context>
<context>
    <name>GeometryWords</name>
    <message>
        <source>Volumen de un depósito de agua</source>
        <translation>Volume dun depósito de auga</translation>
    </message>
    <message>
        <source>L = longitud depósito</source>
        <translation>L = lonxitude do depósito</translation>
    </message>
    <message>
        <source>V = S × L × 1000 litros</source>
        <translation>V = S × L × 1000 litros</translation>
    </message>
</context>
<context>
    <name>Heads</name>
    <message>
        <source>semiesféricos</source>
        <translation>semiesféricos</translation>
    </message>
    <message>
        <source>planos</source>
        <translation>planos</translation>
    </message>
    <message>
        <source>elípticos</source>
        <translation>elípticos</translation>
    </message>
    <message>
        <source>cónicos</source>
        <translation>cónicos</translation>
    </message>
    <message>
        <source>en casquete</source>
        <translation>en casquete</translation>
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
        <translation>con extremos semiesféricos</translation>
    </message>
    <message>
        <source>con fondos planos</source>
        <translation>con fondos planos</translation>
    </message>
    <message>
        <source>con fondos elípticos de %1 cm de profundidad</source>
        <translation>con fondos elípticos de %1 cm de profundidade</translation>
    </message>
    <message>
        <source>con fondos cónicos de %1 cm de profundidad</source>
        <translation>con fondos cónicos de %1 cm de profundidade</translation>
    </message>
    <message>
        <source>con fondos en casquete esférico de %1 cm de profundidad</source>
        <translation>con fondos en casquete esférico de %1 cm de profundidade</translation>
    </message>
    <message>
        <source>con fondos Klöpper (DIN 28011) de %1 cm de profundidad</source>
        <translation>con fondos Klöpper (DIN 28011) de %1 cm de profundidade</translation>
    </message>
    <message>
        <source>con fondos Korbbogen (DIN 28013) de %1 cm de profundidad</source>
        <translation>con fondos Korbbogen (DIN 28013) de %1 cm de profundidade</translation>
    </message>
    <message>
        <source>con fondos ASME de %1 cm de profundidad</source>
        <translation>con fondos ASME de %1 cm de profundidade</translation>
    </message>
    <message>
        <source>Semiesféricos</source>
        <translation>Semiesféricos</translation>
    </message>
    <message>
        <source>Planos</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Elípticos</source>
        <translation>Elípticos</translation>
    </message>
    <message>
        <source>Cónicos</source>
        <translation>Cónicos</translation>
    </message>
    <message>
        <source>Casquete esférico</source>
        <translation>Casquete esférico</translation>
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
        <translation>Opcións (números con punto ou co separador decimal do sistema):</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>The name of a value in the help: a length.</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>longitud del cilindro entre los fondos, en metros (0: una esfera)</source>
        <translation>lonxitude do cilindro entre os fondos, en metros (0: unha esfera)</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>The name of a value in the help: a diameter.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>diámetro interior, en centímetros</source>
        <translation>diámetro interior, en centímetros</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>The name of a value in the help: a height.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>altura que marca la varilla, en centímetros</source>
        <translation>altura que marca a variña, en centímetros</translation>
    </message>
    <message>
        <source>DEPÓSITO (semiesférico y sin inclinación si no se indica):</source>
        <extracomment>DEPÓSITO is the placeholder of the commands&apos; lines.</extracomment>
        <translation>DEPÓSITO (semiesférico e sen inclinación se non se indica):</translation>
    </message>
    <message>
        <source>TIPO</source>
        <extracomment>The name of a value in the help: a kind of heads.</extracomment>
        <translation>TIPO</translation>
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
        <translation>onde está a variña, en metros desde o fondo esquerdo, sobre o fondo do cilindro (no medio se non se indica)</translation>
    </message>
    <message>
        <source>Opciones de las órdenes:</source>
        <translation>Opcións das ordes:</translation>
    </message>
    <message>
        <source>PASO</source>
        <extracomment>The name of a value in the help: a step.</extracomment>
        <translation>PASO</translation>
    </message>
    <message>
        <source>paso de la tabla, en centímetros</source>
        <translation>paso da táboa, en centímetros</translation>
    </message>
    <message>
        <source>FICHERO</source>
        <extracomment>The name of a value in the help: a file.</extracomment>
        <translation>FICHEIRO</translation>
    </message>
    <message>
        <source>LITROS</source>
        <extracomment>The name of a value in the help: litres.</extracomment>
        <translation>LITROS</translation>
    </message>
    <message>
        <source>volumen en litros</source>
        <translation>volume en litros</translation>
    </message>
    <message>
        <source>litros entre dos marcas de la varilla</source>
        <translation>litros entre dúas marcas da variña</translation>
    </message>
    <message>
        <source>muestra esta ayuda</source>
        <translation>mostra esta axuda</translation>
    </message>
    <message>
        <source>muestra la versión</source>
        <translation>mostra a versión</translation>
    </message>
    <message>
        <source>inclinación en tanto por ciento, de -%1 a %1: con P positivo el fondo izquierdo es el más bajo</source>
        <extracomment>%1 is the steepest slope, 10; P is the name of the value, as translated.</extracomment>
        <translation>inclinación en tanto por cento, de -%1 a %1: con P positivo o fondo esquerdo é o máis baixo</translation>
    </message>
    <message>
        <source>forma de los fondos: %1</source>
        <extracomment>%1 lists the words the option takes, typed as they are.</extracomment>
        <translation>forma dos fondos: %1</translation>
    </message>
    <message>
        <source>profundidad de cada fondo, en centímetros: obligatoria en %1, opcional en %2</source>
        <extracomment>%1 lists the heads that need a depth, %2 those that take one if given, as &quot;conico y casquete (hasta D/2)&quot; and &quot;eliptico (D/4 si no se da)&quot;.</extracomment>
        <translation>profundidade de cada fondo, en centímetros: obrigatoria en %1, opcional en %2</translation>
    </message>
    <message>
        <source>%1 o %2</source>
        <extracomment>How the last of a list of choices joins the others: &quot;a, b o c&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <extracomment>How the last of a list joins the others: &quot;a, b y c&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 (hasta %2)</source>
        <translation>%1 (ata %2)</translation>
    </message>
    <message>
        <source>%1 (%2 si no se da)</source>
        <extracomment>A head whose depth is %2 (&quot;D/4&quot;) unless one is given.</extracomment>
        <translation>%1 (%2 se non se dá)</translation>
    </message>
    <message>
        <source>fichero de la tabla, .csv, .pdf o .xlsx</source>
        <translation>ficheiro da táboa, .csv, .pdf ou .xlsx</translation>
    </message>
    <message>
        <source>fichero de la calibración, con las columnas litros y altura_cm</source>
        <translation>ficheiro da calibración, coas columnas litros e altura_cm</translation>
    </message>
    <message>
        <source>CSV</source>
        <extracomment>The name of a value in the help: a CSV file.</extracomment>
        <translation>CSV</translation>
    </message>
    <message>
        <source>halla también los litros que ya había en el depósito antes de la primera medida</source>
        <translation>acha tamén os litros que xa había no depósito antes da primeira medida</translation>
    </message>
</context>
<context>
    <name>Identity</name>
    <message>
        <source>Simulaciones de Tecnología Industrial</source>
        <translation>Simulacións de Tecnoloxía Industrial</translation>
    </message>
    <message>
        <source>Serie Diseño y control</source>
        <translation>Serie Deseño e control</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MeasurementFile</name>
    <message>
        <source>pasa de %1 KiB, y unas medidas de calibración caben en mucho menos: no parece un fichero de medidas</source>
        <extracomment>Why the measurements&apos; file is refused; %1 is the most kibibytes it may have (1024).</extracomment>
        <translation>pasa de %1 KiB, e unhas medidas de calibración caben en moito menos: non parece un ficheiro de medidas</translation>
    </message>
    <message>
        <source>no hay permiso para leerlo</source>
        <extracomment>Why the measurements&apos; file could not be read.</extracomment>
        <translation>non hai permiso para lelo</translation>
    </message>
    <message>
        <source>no es un fichero de texto: guarde las medidas como CSV desde la hoja de cálculo</source>
        <translation>non é un ficheiro de texto: garde as medidas como CSV desde a folla de cálculo</translation>
    </message>
    <message>
        <source>la línea %1 pasa de %2 caracteres: no parece un fichero de medidas</source>
        <extracomment>%1 is a line of the file; %2 the most characters a line may have.</extracomment>
        <translation>a liña %1 pasa de %2 caracteres: non parece un ficheiro de medidas</translation>
    </message>
    <message>
        <source>falta la columna «%1»: la primera línea debe nombrar las columnas, entre ellas %2 y %3</source>
        <extracomment>%1 is the column missing (litros or altura_cm), typed as is; %2 and %3 the two columns&apos; names, typed as they are.</extracomment>
        <translation>falta a columna «%1»: a primeira liña debe nomear as columnas, entre elas %2 e %3</translation>
    </message>
    <message>
        <source>la línea %1 no tiene valor en la columna %2</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name (litros or altura_cm).</extracomment>
        <translation>a liña %1 non ten valor na columna %2</translation>
    </message>
    <message>
        <source>los litros de la línea %1 (%2) no suben sobre los de la anterior: cada línea es el total del contador tras una adición</source>
        <extracomment>%1 is a line of the file, %2 its litres; the meter&apos;s total rises with each addition.</extracomment>
        <translation>os litros da liña %1 (%2) non soben sobre os da anterior: cada liña é o total do contador tras unha adición</translation>
    </message>
    <message>
        <source>la altura de la línea %1 (%2 cm) baja respecto a la anterior, aunque se añadió líquido: revise la lectura</source>
        <extracomment>%1 is a line of the file, %2 its reading in centimetres.</extracomment>
        <translation>a altura da liña %1 (%2 cm) baixa respecto da anterior, aínda que se engadiu líquido: revise a lectura</translation>
    </message>
    <message>
        <source>el número de la línea %1, columna %2, no puede ser negativo: «%3»</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name, %3 the number there.</extracomment>
        <translation>o número da liña %1, columna %2, non pode ser negativo: «%3»</translation>
    </message>
    <message>
        <source>la línea %1 pasa de %2 medidas, más de las que un ajuste toma: quite las que sobren</source>
        <extracomment>%1 is a line of the file; %2 the most measurements a calibration takes.</extracomment>
        <translation>a liña %1 pasa de %2 medidas, máis das que toma un axuste: quite as que sobren</translation>
    </message>
    <message>
        <source>el valor de la línea %1, columna %2, debe ser un número decimal sin exponente ni separador de miles, como %4, no «%3»</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name, %3 what the cell holds; %4 is a decimal number written with the locale&apos;s separator.</extracomment>
        <translation>o valor da liña %1, columna %2, debe ser un número decimal sen expoñente nin separador de miles, como %4, non «%3»</translation>
    </message>
    <message>
        <source>no es un fichero corriente: en la ventana, las medidas se abren de un fichero o se pegan</source>
        <extracomment>Why a file of measurements is not opened in the window: it is a FIFO, a device or a socket.</extracomment>
        <translation>non é un ficheiro corrente: na xanela, as medidas ábrense dun ficheiro ou péganse</translation>
    </message>
    <message>
        <source>la línea %1 tiene más celdas que la primera: si sus números llevan coma decimal, separe las celdas con punto y coma</source>
        <extracomment>%1 is a line of the file.</extracomment>
        <translation>a liña %1 ten máis celas ca a primeira: se os seus números levan coma decimal, separe as celas con punto e coma</translation>
    </message>
    <message>
        <source>el número de la línea %1, columna %2, es demasiado grande para un depósito: «%3»</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name, %3 the number there.</extracomment>
        <translation>o número da liña %1, columna %2, é grande de máis para un depósito: «%3»</translation>
    </message>
</context>
<context>
    <name>NotebookAccessible</name>
    <message>
        <source>Pestañas</source>
        <translation>Lapelas</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>falta la opción %1: %2</source>
        <extracomment>%1 is an option, such as &quot;-l (--longitud)&quot;; %2 what it takes, such as &quot;la longitud en metros, un número no menor que 0&quot; (contexts CommandLine and TankOptions).</extracomment>
        <translation>falta a opción %1: %2</translation>
    </message>
    <message>
        <source>%1 «%2» puede ser %3 o %4: escriba %3 o %4</source>
        <extracomment>%1 is an option, %2 the number typed with a full stop between digits (&quot;2.000&quot;), which reads as the decimal %3 (&quot;2&quot;) or as the thousands %4 (&quot;2000&quot;).</extracomment>
        <translation>%1 «%2» pode ser %3 ou %4: escriba %3 ou %4</translation>
    </message>
    <message>
        <source>%1 debe ser %2, no «%3»</source>
        <extracomment>%1 is an option, such as &quot;-l (--longitud)&quot;; %2 what it takes, such as &quot;la longitud en metros, un número no menor que 0&quot; (contexts CommandLine and TankOptions); %3 the value typed.</extracomment>
        <translation>%1 debe ser %2, non «%3»</translation>
    </message>
    <message>
        <source>opción desconocida «%1»: ¿quería decir «-%2 %3»? Deje un espacio entre la opción y su valor</source>
        <extracomment>%1 is what the user typed, such as &quot;-l1&quot;; &quot;-%2 %3&quot; the same with a space, such as &quot;-l 1&quot;.</extracomment>
        <translation>opción descoñecida «%1»: quería dicir «-%2 %3»? Deixe un espazo entre a opción e o seu valor</translation>
    </message>
    <message>
        <source>opción desconocida «%1» (nivel-deposito --help)</source>
        <extracomment>%1 is the option as the user typed it.</extracomment>
        <translation>opción descoñecida «%1» (nivel-deposito --help)</translation>
    </message>
    <message>
        <source>falta el valor de la opción %1</source>
        <extracomment>%1 is an option, such as &quot;-l (--longitud)&quot;.</extracomment>
        <translation>falta o valor da opción %1</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>es una carpeta</source>
        <extracomment>Why a file cannot be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a folder&apos;s.</extracomment>
        <translation>é un cartafol</translation>
    </message>
    <message>
        <source>es un dispositivo de bloques, no un fichero</source>
        <extracomment>Why a file cannot be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a block device&apos;s, such as a disk&apos;s.</extracomment>
        <translation>é un dispositivo de bloques, non un ficheiro</translation>
    </message>
    <message>
        <source>es un socket, no un fichero</source>
        <extracomment>Why a file cannot be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a socket&apos;s, a point of communication between programs.</extracomment>
        <translation>é un socket, non un ficheiro</translation>
    </message>
    <message>
        <source>%1 no es una carpeta</source>
        <extracomment>Why a file cannot be written: %1 is the path of the folder the file should be in.</extracomment>
        <translation>%1 non é un cartafol</translation>
    </message>
    <message>
        <source>no existe la carpeta %1</source>
        <extracomment>Why a file cannot be written: %1 is the path of the folder the file should be in.</extracomment>
        <translation>non existe o cartafol %1</translation>
    </message>
    <message>
        <source>es una FIFO y ningún programa está leyendo de ella</source>
        <translation>é unha FIFO e ningún programa está a ler dela</translation>
    </message>
</context>
<context>
    <name>PlatformCheck</name>
    <message>
        <source>nivel-deposito: no hay pantalla (DISPLAY no está definida o no responde); ábralo desde una sesión de escritorio o con xvfb-run
</source>
        <translation>nivel-deposito: non hai pantalla (DISPLAY non está definida ou non responde); ábrao desde unha sesión de escritorio ou con xvfb-run
</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>error desconocido</source>
        <translation>erro descoñecido</translation>
    </message>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>non queda espazo no disco</translation>
    </message>
    <message>
        <source>se ha agotado la cuota de disco</source>
        <translation>esgotouse a cota de disco</translation>
    </message>
    <message>
        <source>el fichero sería demasiado grande</source>
        <translation>o ficheiro sería demasiado grande</translation>
    </message>
    <message>
        <source>no hay permiso para escribir ahí</source>
        <translation>non hai permiso para escribir aí</translation>
    </message>
    <message>
        <source>la operación no está permitida</source>
        <translation>a operación non está permitida</translation>
    </message>
    <message>
        <source>el sistema de ficheros es de solo lectura</source>
        <translation>o sistema de ficheiros é de só lectura</translation>
    </message>
    <message>
        <source>error de entrada o salida del dispositivo</source>
        <translation>erro de entrada ou saída do dispositivo</translation>
    </message>
    <message>
        <source>no existe la carpeta o el fichero</source>
        <translation>non existe o cartafol ou o ficheiro</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>unha parte da ruta non é un cartafol</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <extracomment>Why a file could not be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a folder&apos;s.</extracomment>
        <translation>é un cartafol</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>o nome é demasiado longo</translation>
    </message>
    <message>
        <source>hay demasiados enlaces simbólicos en la ruta</source>
        <translation>hai demasiadas ligazóns simbólicas na ruta</translation>
    </message>
    <message>
        <source>hay demasiados ficheros abiertos</source>
        <translation>hai demasiados ficheiros abertos</translation>
    </message>
    <message>
        <source>no está abierta para escribir</source>
        <extracomment>Said of the standard output (la salida estándar, feminine), closed before the program began, after &quot;no se puede escribir en la salida estándar:&quot;.</extracomment>
        <translation>non está aberta para escribir</translation>
    </message>
    <message>
        <source>nadie lee al otro lado</source>
        <extracomment>Why a write failed: the program reading the pipe or FIFO has gone.</extracomment>
        <translation>ninguén le no outro lado</translation>
    </message>
    <message>
        <source>está ocupado</source>
        <extracomment>Why a file could not be written, after &quot;no se puede escribir «fichero»:&quot;: the file (el fichero, masculine) or the device is busy.</extracomment>
        <translation>está ocupado</translation>
    </message>
    <message>
        <source>el dispositivo no existe</source>
        <extracomment>Why a file could not be written: the device the name leads to is not there.</extracomment>
        <translation>o dispositivo non existe</translation>
    </message>
    <message>
        <source>no queda memoria</source>
        <translation>non queda memoria</translation>
    </message>
    <message>
        <source>no admite escritura</source>
        <extracomment>Why a file could not be written, after &quot;no se puede escribir «fichero»:&quot;: the file or the device takes no writing.</extracomment>
        <translation>non admite escritura</translation>
    </message>
    <message>
        <source>error del sistema %1 (%2)</source>
        <extracomment>%1 is the system&apos;s number for the error (errno), %2 the system&apos;s own text for it.</extracomment>
        <translation>erro do sistema %1 (%2)</translation>
    </message>
</context>
<context>
    <name>SpinEditAccessible</name>
    <message>
        <source>Aumentar</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Disminuir</source>
        <translation>Diminuír</translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>Tabla de aforo</source>
        <extracomment>The name of the spreadsheet&apos;s sheet: at most 31 characters, without brackets, colons, asterisks, question marks or slashes.</extracomment>
        <translation>Táboa de aforo</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>no se puede escribir en la salida estándar: %1</source>
        <extracomment>%1 is the reason, such as &quot;no queda espacio en el disco&quot; (context Reasons).</extracomment>
        <translation>non se pode escribir na saída estándar: %1</translation>
    </message>
</context>
<context>
    <name>StrappingChart</name>
    <message>
        <source>Volumen (millones de litros)</source>
        <translation>Volume (millóns de litros)</translation>
    </message>
    <message>
        <source>Volumen (miles de millones de litros)</source>
        <translation>Volume (miles de millóns de litros)</translation>
    </message>
    <message>
        <source>Volumen (billones de litros)</source>
        <translation>Volume (billóns de litros)</translation>
    </message>
    <message>
        <source>Volumen (litros)</source>
        <translation>Volume (litros)</translation>
    </message>
    <message>
        <source>Altura del líquido (cm)</source>
        <translation>Altura do líquido (cm)</translation>
    </message>
    <message>
        <source>Lleno: %1 litros</source>
        <translation>Cheo: %1 litros</translation>
    </message>
    <message>
        <source>Lectura máxima: %1 litros</source>
        <translation>Lectura máxima: %1 litros</translation>
    </message>
    <message>
        <source>Media altura (%1 cm): %2 litros</source>
        <translation>Media altura (%1 cm): %2 litros</translation>
    </message>
    <message>
        <source>%1 cm: %2 litros</source>
        <extracomment>Beside the reading marked in the table, on its curve: %1 its height, %2 its litres.</extracomment>
        <translation>%1 cm: %2 litros</translation>
    </message>
</context>
<context>
    <name>StrappingCurve</name>
    <message>
        <source>Curva de aforo</source>
        <translation>Curva de aforo</translation>
    </message>
    <message>
        <source>Marcada la altura de %1 cm, %2 litros</source>
        <translation>Marcada a altura de %1 cm, %2 litros</translation>
    </message>
    <message numerus="yes">
        <source>Los círculos son las %n medidas de la calibración</source>
        <extracomment>Said of the curve when a calibration&apos;s readings are drawn on it; %n is how many.</extracomment>
        <translation>
            <numerusform>O círculo é %n medida da calibración</numerusform>
            <numerusform>Os círculos son as %n medidas da calibración</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StrappingPages</name>
    <message>
        <source>Altura (cm)</source>
        <translation>Altura (cm)</translation>
    </message>
    <message>
        <source>Litros</source>
        <translation>Litros</translation>
    </message>
    <message>
        <source>Tabla de aforo</source>
        <translation>Táboa de aforo</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Páxina %1 de %2</translation>
    </message>
</context>
<context>
    <name>StrappingPreview</name>
    <message>
        <source>Nivel depósito</source>
        <translation>Nivel do depósito</translation>
    </message>
    <message>
        <source>no se pudo componer %1</source>
        <translation>non se puido compoñer %1</translation>
    </message>
    <message>
        <source>No se pudo guardar %1 en «%2»: %3.</source>
        <translation>Non se puido gardar %1 en «%2»: %3.</translation>
    </message>
    <message>
        <source>la tabla de aforo</source>
        <translation>a táboa de aforo</translation>
    </message>
    <message>
        <source>Componiendo %1…</source>
        <extracomment>While a file is made, %1 what it holds (&quot;la tabla de aforo&quot;).</extracomment>
        <translation>Preparando %1…</translation>
    </message>
</context>
<context>
    <name>StrappingSheet</name>
    <message>
        <source>Depósito cilíndrico horizontal %1</source>
        <translation>Depósito cilíndrico horizontal %1</translation>
    </message>
    <message>
        <source>Longitud: %1 m</source>
        <translation>Lonxitude: %1 m</translation>
    </message>
    <message>
        <source>Diámetro: %1 cm</source>
        <translation>Diámetro: %1 cm</translation>
    </message>
    <message>
        <source>Inclinación: %1 %, medida a %2 m del fondo izquierdo</source>
        <translation>Inclinación: %1 %, medida a %2 m do fondo esquerdo</translation>
    </message>
    <message>
        <source>Capacidad: %1 litros</source>
        <translation>Capacidade: %1 litros</translation>
    </message>
    <message>
        <source>Alturas de %1 en %1 cm</source>
        <translation>Alturas de %1 en %1 cm</translation>
    </message>
    <message>
        <source>Tabla de aforo: longitud %1 m, diámetro %2 cm</source>
        <translation>Táboa de aforo: lonxitude %1 m, diámetro %2 cm</translation>
    </message>
    <message>
        <source>Tabla de aforo: longitud %1 m, diámetro %2 cm, fondos %3</source>
        <translation>Táboa de aforo: lonxitude %1 m, diámetro %2 cm, fondos %3</translation>
    </message>
    <message>
        <source>, inclinación %1 % medida a %2 m</source>
        <translation>, inclinación %1 % medida a %2 m</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Nivel depósito</source>
        <translation>Nivel do depósito</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Icono del programa</source>
        <translation>Icona do programa</translation>
    </message>
    <message>
        <source>Memoria física disponible:</source>
        <translation>Memoria física dispoñible:</translation>
    </message>
    <message>
        <source>Memoria usada:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>Lo siento, no se encontró tu navegador</source>
        <translation>Non se atopou o navegador</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The share of the memory in use, %1 a whole number: the language&apos;s own way with percent.</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Desplazamiento horizontal</source>
        <translation>Desprazamento horizontal</translation>
    </message>
    <message>
        <source>Desplazamiento vertical</source>
        <translation>Desprazamento vertical</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Volumen: %1 litros</source>
        <translation>Volume: %1 litros</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Páxina %1</translation>
    </message>
    <message>
        <source>Nivel depósito</source>
        <translation>Nivel do depósito</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Páxinas</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Saír</translation>
    </message>
    <message>
        <source>Tecnología de la Información</source>
        <translation>Tecnoloxía da Información</translation>
    </message>
    <message>
        <source>Diseño y control</source>
        <translation>Deseño e control</translation>
    </message>
    <message>
        <source>Simulación </source>
        <translation>Simulación </translation>
    </message>
    <message>
        <source>LONGITUD</source>
        <translation>LONXITUDE</translation>
    </message>
    <message>
        <source>DIAMETRO</source>
        <translation>DIÁMETRO</translation>
    </message>
    <message>
        <source>Diámetro interior (en cm)</source>
        <translation>Diámetro interior (en cm)</translation>
    </message>
    <message>
        <source>Longitud  depósito (en m.)</source>
        <translation>Lonxitude do depósito (m)</translation>
    </message>
    <message>
        <source>ALTURA</source>
        <translation>ALTURA</translation>
    </message>
    <message>
        <source>Altura del agua (en cm)</source>
        <translation>Altura da auga (en cm)</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Diámetro:</source>
        <translation>Diámetro:</translation>
    </message>
    <message>
        <source>Longitud:</source>
        <translation>Lonxitude:</translation>
    </message>
    <message>
        <source>volumen depósito</source>
        <translation>volume do depósito</translation>
    </message>
    <message>
        <source>Longitud</source>
        <translation>Lonxitude</translation>
    </message>
    <message>
        <source>Diámetro</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Altura</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Nivel del depósito</source>
        <translation>Nivel do depósito</translation>
    </message>
    <message>
        <source>Escala de 0 a 100</source>
        <translation>Escala de 0 a 100</translation>
    </message>
    <message>
        <source>Longitud depósito (en m.)</source>
        <translation>Lonxitude do depósito (en m)</translation>
    </message>
    <message>
        <source>Altura del líquido</source>
        <translation>Altura do líquido</translation>
    </message>
    <message>
        <source>Imagen del depósito</source>
        <translation>Imaxe do depósito</translation>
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
        <translation>Unha cuba cilíndrica está colocada horizontalmente.
Unha variña de nivel permite medir a altura do
líquido. Os datos fixos son os seguintes:
D = diámetro interior da cuba,
L = lonxitude da cuba,
H = altura do líquido,
S = superficie mollada.
A unidade da lonxitude e do diámetro é o metro.
O volume calcúlase en litros.</translation>
    </message>
    <message>
        <source>Con esta ecuación se calcula
el casquete esférico correspondiente
a la parte llena de las dos semiesferas
adosadas al cilindro.

El volumen del depósito corresponde
a la suma del cilindro y el casquete
esférico.</source>
        <translation>Con esta ecuación calcúlase
o casquete esférico correspondente
á parte chea das dúas semiesferas
unidas ao cilindro.

O volume do depósito corresponde
á suma do cilindro e do casquete
esférico.</translation>
    </message>
    <message>
        <source>Diagrama: sección del depósito y fórmulas</source>
        <translation>Diagrama: sección do depósito e fórmulas</translation>
    </message>
    <message>
        <source>Diagrama: casquete esférico y fórmula</source>
        <translation>Diagrama: casquete esférico e fórmula</translation>
    </message>
    <message>
        <source>Explicación del depósito</source>
        <translation>Explicación do depósito</translation>
    </message>
    <message>
        <source>Explicación del casquete esférico</source>
        <translation>Explicación do casquete esférico</translation>
    </message>
</context>
<context>
    <name>TablaAforo</name>
    <message>
        <source>Tabla de aforo</source>
        <translation>Táboa de aforo</translation>
    </message>
    <message>
        <source>Guardar &amp;CSV…</source>
        <translation>Gardar &amp;CSV…</translation>
    </message>
    <message>
        <source>Guardar la tabla en CSV</source>
        <translation>Gardar a táboa en CSV</translation>
    </message>
    <message>
        <source>Tabla CSV (*.csv)</source>
        <translation>Táboa CSV (*.csv)</translation>
    </message>
    <message>
        <source>Guardar &amp;PDF…</source>
        <translation>Gardar &amp;PDF…</translation>
    </message>
    <message>
        <source>Guardar la tabla en PDF</source>
        <translation>Gardar a táboa en PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Varilla…</source>
        <translation>&amp;Variña…</translation>
    </message>
    <message>
        <source>Guardar la varilla en PDF</source>
        <translation>Gardar a variña en PDF</translation>
    </message>
    <message>
        <source>La escala de la varilla a tamaño real, en PDF</source>
        <translation>A escala da variña a tamaño real, en PDF</translation>
    </message>
    <message>
        <source>Vista p&amp;revia</source>
        <translation>Vista p&amp;revia</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copia la tabla entera, para pegarla en una hoja de cálculo</source>
        <translation>Copia a táboa enteira, para pegala nunha folla de cálculo</translation>
    </message>
    <message>
        <source>C&amp;errar</source>
        <translation>Pec&amp;har</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Acciones</source>
        <translation>Accións</translation>
    </message>
    <message>
        <source>El nombre del fichero debe terminar en %1: «%2».</source>
        <translation>O nome do ficheiro debe rematar en %1: «%2».</translation>
    </message>
    <message>
        <source>la tabla de aforo</source>
        <translation>a táboa de aforo</translation>
    </message>
    <message>
        <source>la varilla</source>
        <translation>a variña</translation>
    </message>
    <message>
        <source>Vista previa de la tabla de aforo</source>
        <translation>Vista previa da táboa de aforo</translation>
    </message>
    <message>
        <source>Imprimir la tabla de aforo</source>
        <translation>Imprimir a táboa de aforo</translation>
    </message>
    <message>
        <source>El dibujo, la tabla y la curva son los del último depósito válido: corrija el campo en rojo.</source>
        <translation>O debuxo, a táboa e a curva son os do último depósito válido: corrixa o campo en vermello.</translation>
    </message>
    <message>
        <source>tabla-de-aforo</source>
        <extracomment>The start of a file&apos;s name, before the tank&apos;s heads and sizes: no blanks, no accents.</extracomment>
        <translation>taboa-de-aforo</translation>
    </message>
    <message>
        <source>varilla</source>
        <extracomment>The start of a file&apos;s name, before the tank&apos;s heads and sizes: no blanks, no accents.</extracomment>
        <translation>varina</translation>
    </message>
    <message>
        <source>Copiando la tabla…</source>
        <translation>Copiando a táboa…</translation>
    </message>
    <message>
        <source>Guardar &amp;hoja de cálculo…</source>
        <translation>Gardar como &amp;folla de cálculo…</translation>
    </message>
    <message>
        <source>Guardar la tabla en una hoja de cálculo</source>
        <translation>Gardar a táboa nunha folla de cálculo</translation>
    </message>
    <message>
        <source>Hoja de cálculo (*.xlsx)</source>
        <translation>Folla de cálculo (*.xlsx)</translation>
    </message>
    <message>
        <source>La tabla y su curva para una hoja de cálculo, cada cifra un número</source>
        <translation>A táboa e a súa curva para unha folla de cálculo, cada cifra un número</translation>
    </message>
    <message>
        <source>I&amp;mprimir la varilla…</source>
        <translation>I&amp;mprimir a variña…</translation>
    </message>
    <message>
        <source>Vista previa de &amp;la varilla</source>
        <translation>Vi&amp;sta previa da variña</translation>
    </message>
    <message>
        <source>Cali&amp;brar…</source>
        <translation>Cali&amp;brar…</translation>
    </message>
    <message>
        <source>Halla las medidas del depósito a partir de las lecturas de un llenado con agua</source>
        <translation>Acha as medidas do depósito a partir das lecturas dun enchemento con auga</translation>
    </message>
</context>
<context>
    <name>TableFiles</name>
    <message numerus="yes">
        <source>Los círculos de la curva son las %n medidas de la calibración</source>
        <extracomment>Below the tank&apos;s figures on the printed table&apos;s first page; %n is how many readings of the calibration its curve shows as rings.</extracomment>
        <translation>
            <numerusform>O círculo da curva é %n medida da calibración</numerusform>
            <numerusform>Os círculos da curva son as %n medidas da calibración</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TankForm</name>
    <message>
        <source>&amp;Longitud (m):</source>
        <translation>&amp;Lonxitude (m):</translation>
    </message>
    <message>
        <source>Longitud del cilindro entre los fondos, en metros: de 0 en adelante (0 con fondos semiesféricos es una esfera)</source>
        <translation>Lonxitude do cilindro entre os fondos, en metros: de 0 en diante (0 con fondos semiesféricos é unha esfera)</translation>
    </message>
    <message>
        <source>&amp;Diámetro (cm):</source>
        <translation>&amp;Diámetro (cm):</translation>
    </message>
    <message>
        <source>Diámetro interior, en centímetros: mayor que 0</source>
        <translation>Diámetro interior, en centímetros: maior que 0</translation>
    </message>
    <message>
        <source>Forma de los dos fondos del depósito</source>
        <translation>Forma dos dous fondos do depósito</translation>
    </message>
    <message>
        <source>&amp;Fondos:</source>
        <translation>F&amp;ondos:</translation>
    </message>
    <message>
        <source>&amp;Profundidad del fondo (cm):</source>
        <translation>Prof&amp;undidade do fondo (cm):</translation>
    </message>
    <message>
        <source>Profundidad del fondo (cm)</source>
        <translation>Profundidade do fondo (cm)</translation>
    </message>
    <message>
        <source>&amp;Inclinación (%):</source>
        <translation>I&amp;nclinación (%):</translation>
    </message>
    <message>
        <source>Inclinación (%)</source>
        <translation>Inclinación (%)</translation>
    </message>
    <message>
        <source>Punto de &amp;medida (m):</source>
        <translation>Punto de &amp;medida (m):</translation>
    </message>
    <message>
        <source>Punto de medida (m)</source>
        <translation>Punto de medida (m)</translation>
    </message>
    <message>
        <source>Dónde está la varilla, en metros desde el fondo izquierdo, de 0 a la longitud; vacío, en el medio</source>
        <translation>Onde está a variña, en metros desde o fondo esquerdo, de 0 á lonxitude; baleiro, no medio</translation>
    </message>
    <message>
        <source>en el medio</source>
        <translation>no medio</translation>
    </message>
    <message>
        <source>Pa&amp;so (cm):</source>
        <translation>Pa&amp;so (cm):</translation>
    </message>
    <message>
        <source>Paso (cm)</source>
        <translation>Paso (cm)</translation>
    </message>
    <message>
        <source>Profundidad de cada fondo, en centímetros: la de los fondos que la toman empieza por la habitual; los demás muestran aquí la suya</source>
        <translation>Profundidade de cada fondo, en centímetros: a dos fondos que a toman comeza pola habitual; os demais mostran aquí a súa</translation>
    </message>
    <message>
        <source>Inclinación en tanto por ciento, de -%1 a %1: positiva, el fondo izquierdo es el más bajo; vacía, a nivel</source>
        <extracomment>%1 is the steepest slope, 10.</extracomment>
        <translation>Inclinación en tanto por cento, de -%1 a %1: positiva, o fondo esquerdo é o máis baixo; baleira, a nivel</translation>
    </message>
    <message>
        <source>Paso de la tabla, en centímetros: de %1 en adelante, hasta %2 filas</source>
        <extracomment>%1 is the least step, a hundredth written with the locale&apos;s separator. %2 is the most rows a table has, 100000.</extracomment>
        <translation>Paso da táboa, en centímetros: de %1 en diante, ata %2 filas</translation>
    </message>
</context>
<context>
    <name>TankOptions</name>
    <message>
        <source>%1 debe ser uno de %2, no «%3»</source>
        <extracomment>%1 is the option -f (--fondos), %2 the list of its values (words to type as they are), %3 what the user typed.</extracomment>
        <translation>%1 debe ser un de %2, non «%3»</translation>
    </message>
    <message>
        <source>esos fondos (%1) tienen su propia profundidad: quite %2</source>
        <extracomment>%1 is the heads&apos; name as typed on the command line (plano, klopper...), %2 the option --profundidad.</extracomment>
        <translation>eses fondos (%1) teñen a súa propia profundidade: quite %2</translation>
    </message>
    <message>
        <source>la profundidad de cada fondo en centímetros, un número mayor que 0 y no mayor que el radio, %1</source>
        <extracomment>What --profundidad takes for a spherical cap, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the radius in centimetres.</extracomment>
        <translation>a profundidade de cada fondo en centímetros, un número maior que 0 e non maior que o raio, %1</translation>
    </message>
    <message>
        <source>la profundidad de cada fondo en centímetros, un número mayor que 0</source>
        <extracomment>What --profundidad takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>a profundidade de cada fondo en centímetros, un número maior que 0</translation>
    </message>
    <message>
        <source>la longitud en metros, un número no menor que 0</source>
        <extracomment>What -l (--longitud) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>a lonxitude en metros, un número non menor que 0</translation>
    </message>
    <message>
        <source>el diámetro interior en centímetros, un número mayor que 0</source>
        <extracomment>What -d (--diametro) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>o diámetro interior en centímetros, un número maior que 0</translation>
    </message>
    <message>
        <source>el punto de medida en metros desde el fondo izquierdo, un número de 0 a %1, la longitud</source>
        <extracomment>What --punto takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the tank&apos;s length in metres.</extracomment>
        <translation>o punto de medida en metros desde o fondo esquerdo, un número de 0 a %1, a lonxitude</translation>
    </message>
    <message>
        <source>un depósito sin longitud y con fondos planos no guarda nada: aumente %1 o elija otros %2</source>
        <extracomment>%1 is the option -l (--longitud), %2 the option -f (--fondos).</extracomment>
        <translation>un depósito sen lonxitude e con fondos planos non contén nada: aumente %1 ou escolla outros %2</translation>
    </message>
    <message>
        <source>el depósito pasa de mil billones de litros, más de lo que se calcula al céntimo: reduzca %1 o %2</source>
        <extracomment>&quot;mil billones&quot; is 10^15 (a thousand million million); %1 is the option -l (--longitud), %2 the option -d (--diametro).</extracomment>
        <translation>o depósito pasa de mil billóns de litros, máis do que se calcula ao céntimo: reduza %1 ou %2</translation>
    </message>
    <message>
        <source>la inclinación en tanto por ciento, un número de -%1 a %1</source>
        <extracomment>What -i (--inclinacion) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the steepest slope, 10.</extracomment>
        <translation>a inclinación en tanto por cento, un número de -%1 a %1</translation>
    </message>
    <message>
        <source>el paso en centímetros, un número de %1 en adelante</source>
        <extracomment>What -p (--paso) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the least step, 0.01 with the system&apos;s decimal separator.</extracomment>
        <translation>o paso en centímetros, un número de %1 en diante</translation>
    </message>
    <message>
        <source>%1 «%2» no es un número entero de centésimas: las alturas se leen al centésimo de centímetro; escriba %3 o %4</source>
        <extracomment>%1 is the option -p (--paso) and %2 the step typed, which falls between two hundredths of a centimetre; %3 and %4 are the hundredths below and above it.</extracomment>
        <translation>%1 «%2» non é un número enteiro de centésimas: as alturas lense ao centésimo de centímetro; escriba %3 ou %4</translation>
    </message>
    <message>
        <source>el punto de medida en metros desde el fondo izquierdo, un número no menor que 0</source>
        <extracomment>What --punto takes where no length is given (calibrar finds it), in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>o punto de medida en metros desde o fondo esquerdo, un número non inferior a 0</translation>
    </message>
</context>
<context>
    <name>TankSketch</name>
    <message>
        <source>Dibujo del depósito</source>
        <translation>Debuxo do depósito</translation>
    </message>
    <message>
        <source>Líquido a %1 cm de %2 en la varilla</source>
        <translation>Líquido a %1 cm de %2 na variña</translation>
    </message>
    <message>
        <source>Sin depósito que dibujar</source>
        <translation>Sen depósito que debuxar</translation>
    </message>
</context>
<context>
    <name>VolumeCaption</name>
    <message>
        <source>%1 Litros</source>
        <extracomment>%1 is the volume&apos;s figure (nothing for an empty tank), followed by the unit written in full, as the simulation&apos;s large read-out shows it.</extracomment>
        <translation>%1 Litros</translation>
    </message>
</context>
</TS>
