<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="es">
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrar el depósito</source>
        <translation>Calibra el dipòsit</translation>
    </message>
    <message>
        <source>Pegue las medidas de una calibración con agua, copiadas de una hoja de cálculo, o ábralas de un fichero CSV: una línea con los nombres de las columnas, entre ellas litros y altura_cm, y una línea por cada adición, con los litros que marca el contador y la altura que marca la varilla.</source>
        <translation>Enganxeu les mesures d&apos;un calibratge amb aigua, copiades d&apos;un full de càlcul, o obriu-les d&apos;un fitxer CSV: una línia amb els noms de les columnes, entre les quals litros i altura_cm, i una línia per cada addició, amb els litres que marca el comptador i l&apos;altura que marca la vareta.</translation>
    </message>
    <message>
        <source>Medidas</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>&amp;Abrir fichero…</source>
        <translation>&amp;Obre un fitxer…</translation>
    </message>
    <message>
        <source>Medidas que se conocen (fondos %1, los de la ventana)</source>
        <extracomment>%1 is the heads&apos; name, as &quot;Klöpper (DIN 28011)&quot;.</extracomment>
        <translation>Mesures que es coneixen (fons %1, els de la finestra)</translation>
    </message>
    <message>
        <source>&amp;Longitud: %1</source>
        <translation>&amp;Longitud: %1</translation>
    </message>
    <message>
        <source>&amp;Diámetro: %1</source>
        <translation>&amp;Diàmetre: %1</translation>
    </message>
    <message>
        <source>&amp;Profundidad de los fondos: %1</source>
        <translation>&amp;Profunditat dels fons: %1</translation>
    </message>
    <message>
        <source>&amp;Inclinación: %1</source>
        <translation>&amp;Inclinació: %1</translation>
    </message>
    <message>
        <source>Punto de &amp;medida: %1</source>
        <translation>Punt de &amp;mesura: %1</translation>
    </message>
    <message>
        <source>Resultado de la calibración</source>
        <translation>Resultat del calibratge</translation>
    </message>
    <message>
        <source>&amp;Resultado:</source>
        <translation>&amp;Resultat:</translation>
    </message>
    <message>
        <source>Abrir las medidas</source>
        <translation>Obre les mesures</translation>
    </message>
    <message>
        <source>Medidas CSV (*.csv *.txt);;Todos (*)</source>
        <translation>Mesures CSV (*.csv *.txt);;Tots (*)</translation>
    </message>
    <message>
        <source>No se pueden usar las medidas de «%1»: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why its measurements were refused.</extracomment>
        <translation>No es poden utilitzar les mesures de «%1»: %2</translation>
    </message>
    <message>
        <source>Calculando el depósito…</source>
        <translation>S&apos;està calculant el dipòsit…</translation>
    </message>
    <message>
        <source>Calc&amp;ular</source>
        <translation>Calc&amp;ula</translation>
    </message>
    <message>
        <source>Poner en el &amp;formulario</source>
        <translation>Posa-ho al &amp;formulari</translation>
    </message>
    <message>
        <source>Ya había líquido antes de la primera medida: hallar también ese volumen i&amp;nicial</source>
        <translation>Ja hi havia líquid abans de la primera mesura: trobar també aquest volum i&amp;nicial</translation>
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
        <translation>%1 %</translation>
    </message>
    <message>
        <source>longitud</source>
        <translation>longitud</translation>
    </message>
    <message>
        <source>diámetro</source>
        <translation>diàmetre</translation>
    </message>
    <message>
        <source>profundidad de los fondos</source>
        <translation>profunditat dels fons</translation>
    </message>
    <message>
        <source>inclinación</source>
        <translation>inclinació</translation>
    </message>
    <message>
        <source>punto de medida</source>
        <translation>punt de mesura</translation>
    </message>
    <message>
        <source>volumen inicial</source>
        <translation>volum inicial</translation>
    </message>
    <message>
        <source>%1 ± %2</source>
        <extracomment>A measure found and its standard uncertainty: %1 the value, %2 the uncertainty, each followed by its unit, as &quot;3,046 m ± 0,003 m&quot;.</extracomment>
        <translation>%1 ± %2</translation>
    </message>
    <message>
        <source>La línea %1 se aparta %2 cm del depósito hallado, más de tres veces lo que se apartan las demás: probablemente se leyó o se anotó mal.</source>
        <extracomment>%1 is a line of the measurements&apos; file, %2 centimetres (with a sign) by which its reading differs from the fitted tank&apos;s.</extracomment>
        <translation>La línia %1 s&apos;aparta %2 cm del dipòsit trobat, més de tres vegades el que s&apos;aparten les altres: probablement es va llegir o anotar malament.</translation>
    </message>
    <message>
        <source>línea</source>
        <translation>línia</translation>
    </message>
    <message>
        <source>altura (cm)</source>
        <translation>altura (cm)</translation>
    </message>
    <message>
        <source>residuo (cm)</source>
        <translation>residu (cm)</translation>
    </message>
    <message>
        <source>residuo (litros)</source>
        <translation>residu (litres)</translation>
    </message>
    <message>
        <source>Media cuadrática de los residuos: %1 cm, %2 litros.</source>
        <extracomment>%1 in centimetres, %2 in litres: the residuals&apos; root mean square.</extracomment>
        <translation>Mitjana quadràtica dels residus: %1 cm, %2 litres.</translation>
    </message>
    <message>
        <source>las medidas no bastan para hallar la medida «%1»: valores muy distintos de ella las explican igual de bien; indíquela si la conoce, o indique otra medida que se conozca</source>
        <extracomment>%1 is a measure&apos;s name, as &quot;la inclinación&quot; without its article: &quot;inclinación&quot;.</extracomment>
        <translation>les mesures no basten per trobar la mesura «%1»: valors molt diferents d&apos;aquesta les expliquen igual de bé; indiqueu-la si la coneixeu, o indiqueu una altra mesura que es conegui</translation>
    </message>
    <message numerus="yes">
        <source>hacen falta al menos %n medidas para hallar lo que no se conoce del depósito, y hay %1</source>
        <extracomment>%n is the fewest measurements needed (the measures to find and two); %1 how many there are.</extracomment>
        <translation>
            <numerusform>cal almenys %n mesura per trobar el que no es coneix del dipòsit, i n&apos;hi ha %1</numerusform>
            <numerusform>calen almenys %n mesures per trobar el que no es coneix del dipòsit, i n&apos;hi ha %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Depósito hallado a partir de %n lecturas, cada medida con su incertidumbre típica:</source>
        <translation>
            <numerusform>Dipòsit trobat a partir de %n lectura, cada mesura amb la seva incertesa típica:</numerusform>
            <numerusform>Dipòsit trobat a partir de %n lectures, cada mesura amb la seva incertesa típica:</numerusform>
        </translation>
    </message>
    <message>
        <source>el ajuste no llegó a un depósito estable tras %1 pasos: revise las lecturas, o indique alguna medida del depósito que se conozca</source>
        <extracomment>%1 is how many steps the fit took.</extracomment>
        <translation>l&apos;ajust no ha arribat a un dipòsit estable després de %1 passos: reviseu les lectures, o indiqueu alguna mesura del dipòsit que es conegui</translation>
    </message>
    <message numerus="yes">
        <source>Depósito dado, sin medidas que hallar, comprobado con %n lecturas.</source>
        <extracomment>%n is how many measurements were read.</extracomment>
        <translation>
            <numerusform>Dipòsit donat, sense mesures per trobar, comprovat amb %n lectura.</numerusform>
            <numerusform>Dipòsit donat, sense mesures per trobar, comprovat amb %n lectures.</numerusform>
        </translation>
    </message>
    <message>
        <source>Residuos, lo medido menos lo que da el depósito:</source>
        <translation>Residus, el que s&apos;ha mesurat menys el que dona el dipòsit:</translation>
    </message>
    <message>
        <source>lleno</source>
        <extracomment>In the residuals&apos; column of a reading taken once the tank was full.</extracomment>
        <translation>ple</translation>
    </message>
    <message>
        <source>Desde la línea %1, las lecturas repiten la más alta: el depósito ya estaba lleno, y no cuentan en el ajuste.</source>
        <extracomment>%1 is the first line of the file whose reading repeats the highest one at the fill&apos;s end: the tank was full, and those readings are left out of the fit.</extracomment>
        <translation>Des de la línia %1, les lectures repeteixen la més alta: el dipòsit ja era ple, i no compten en l&apos;ajust.</translation>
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
        <translation>Litres</translation>
    </message>
    <message>
        <source>Capacidad (%)</source>
        <translation>Capacitat (%)</translation>
    </message>
    <message>
        <source>Litros por cm</source>
        <translation>Litres per cm</translation>
    </message>
    <message>
        <source>Litros hasta lleno</source>
        <translation>Litres per omplir</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Uso: nivel-deposito [ORDEN OPCIONES]</source>
        <extracomment>The first line of &quot;nivel-deposito --help&quot;, also shown after a refusal. ORDEN (a command) and OPCIONES (its options) are placeholders in capitals: translate them as the help&apos;s others.</extracomment>
        <translation>Ús: nivel-deposito [ORDRE OPCIONS]</translation>
    </message>
    <message>
        <source>Sin argumentos abre la ventana de la simulación; con la orden tabla, la ventana «Tabla
de aforo», que calcula, dibuja, guarda e imprime la tabla de cualquier depósito. Las demás
órdenes trabajan sin pantalla:</source>
        <extracomment>Part of the help. &quot;tabla&quot; is a command, typed as is; «Tabla de aforo» is the title of the table window. Keep the lines within 90 columns.</extracomment>
        <translation>Sense arguments obre la finestra de la simulació; amb l&apos;ordre tabla, la finestra
«Taula d&apos;aforament», que calcula, dibuixa, desa i imprimeix la taula de qualsevol
dipòsit. Les altres ordres treballen sense pantalla:</translation>
    </message>
    <message>
        <source>  volumen -l L -d D -a H [DEPÓSITO]
      los litros de un depósito de L m de longitud y D cm de diámetro cuando la varilla
      marca H cm; con fondos semiesféricos, sin inclinación y números enteros, el mismo
      texto que la ventana</source>
        <extracomment>Part of the help: the command &quot;volumen&quot;. Keep the command, the options (-l, -d, -a) and the indentation as they are; L, D, H and DEPÓSITO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  volumen -l L -d D -a H [DIPÒSIT]
      els litres d&apos;un dipòsit de L m de longitud i D cm de diàmetre quan la vareta
      marca H cm; amb fons semiesfèrics, sense inclinació i nombres enters, el mateix
      text que la finestra</translation>
    </message>
    <message>
        <source>  altura -l L -d D [DEPÓSITO] -v LITROS
      la altura más baja, en centésimas de centímetro, que alcanza LITROS</source>
        <extracomment>Part of the help: the command &quot;altura&quot;. Keep the command, the options and the indentation as they are; L, D, DEPÓSITO and LITROS are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  altura -l L -d D [DIPÒSIT] -v LITRES
      l&apos;altura més baixa, en centèsimes de centímetre, on s&apos;arriba a LITRES</translation>
    </message>
    <message>
        <source>  varilla -l L -d D [DEPÓSITO] [--cada LITROS] -o FICHERO.pdf
      la escala de la varilla a tamaño real, en tiras de A4 para recortar y pegar: una
      marca cada LITROS (un paso redondo con las marcas a 3 mm o más si no se indica) y
      los centímetros en el otro borde</source>
        <extracomment>Part of the help: the command &quot;varilla&quot; (the dipstick&apos;s scale). Keep the command, the options, &quot;.pdf&quot; and the indentation as they are; L, D, DEPÓSITO, LITROS and FICHERO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  varilla -l L -d D [DIPÒSIT] [--cada LITRES] -o FITXER.pdf
      l&apos;escala de la vareta a mida real, en tires d&apos;A4 per retallar i enganxar: una
      marca cada LITRES (un pas rodó amb les marques a 3 mm o més si no s&apos;indica) i
      els centímetres a l&apos;altra vora</translation>
    </message>
    <message>
        <source>argumento de más «%1» (nivel-deposito --help)</source>
        <extracomment>%1 is an argument the command does not take, as the user typed it.</extracomment>
        <translation>argument sobrer «%1» (nivel-deposito --help)</translation>
    </message>
    <message>
        <source>la altura del líquido en centímetros, un número de 0 a %1</source>
        <extracomment>What -a (--altura) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the highest height the dipstick reads.</extracomment>
        <translation>l&apos;altura del líquid en centímetres, un nombre de 0 a %1</translation>
    </message>
    <message>
        <source>un volumen en litros de 0 a %1, lo más que el depósito mide</source>
        <extracomment>What -v (--volumen) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the most litres the dipstick reads.</extracomment>
        <translation>un volum en litres de 0 a %1, el màxim que es pot mesurar al dipòsit</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <extracomment>The result of the command &quot;altura&quot;: %1 is a height to the hundredth, and cm the symbol of the unit, centimetres.</extracomment>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the reason, such as &quot;no queda espacio en el disco&quot; (context Reasons) or &quot;es una carpeta&quot; (context Output).</extracomment>
        <translation>no es pot escriure «%1»: %2</translation>
    </message>
    <message>
        <source>%1 «%2» no es un nombre válido en la codificación del sistema: elija un nombre con letras de ella</source>
        <extracomment>%1 is the option -o (--salida), %2 the file&apos;s name as typed, with a character the system&apos;s encoding has no letter for.</extracomment>
        <translation>%1 «%2» no és un nom vàlid en la codificació del sistema: trieu un nom amb lletres d&apos;aquesta codificació</translation>
    </message>
    <message>
        <source>la tabla tendría %1 filas y no puede pasar de %2: aumente %3 o reduzca %4</source>
        <extracomment>%1 is the rows the table would have, more than %2; %3 is the option -p (--paso) and %4 the option -d (--diametro).</extracomment>
        <translation>la taula tindria %1 files i no pot passar de %2: augmenteu %3 o reduïu %4</translation>
    </message>
    <message>
        <source>no se pudo componer la tabla para imprimir</source>
        <extracomment>Why the table&apos;s file was not written: the printable table could not be made.</extracomment>
        <translation>no s&apos;ha pogut compondre la taula per imprimir</translation>
    </message>
    <message>
        <source>los litros entre dos marcas, un número mayor que 0</source>
        <extracomment>What --cada takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options): the litres between two marks of the dipstick.</extracomment>
        <translation>els litres entre dues marques, un nombre més gran que 0</translation>
    </message>
    <message>
        <source>%1 %2 daría más de %3 marcas en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %3 is the most marks a dipstick takes.</extracomment>
        <translation>%1 %2 donaria més de %3 marques a la vareta, i han de ser de 2 a %3</translation>
    </message>
    <message>
        <source>%1 %2 daría una marca en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %3 is the most marks a dipstick takes.</extracomment>
        <translation>%1 %2 donaria una marca a la vareta, i han de ser de 2 a %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 daría %n marcas en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %n is the marks it would give, fewer than two (one has a message of its own); %3 is the most marks a dipstick takes.</extracomment>
        <translation>
            <numerusform>%1 %2 donaria %n marca a la vareta, i han de ser de 2 a %3</numerusform>
            <numerusform>%1 %2 donaria %n marques a la vareta, i han de ser de 2 a %3</numerusform>
        </translation>
    </message>
    <message>
        <source>con %1 %2 dos marcas quedarían a %3 mm, y no se distinguirían impresas: el paso debe dejarlas a 1 mm o más (sin %1, a 3 mm)</source>
        <extracomment>%1 %2 are the option --cada and its value; %3 is a distance in millimetres (mm).</extracomment>
        <translation>amb %1 %2 dues marques quedarien a %3 mm, i no es distingirien impreses: el pas les ha de deixar a 1 mm o més (sense %1, a 3 mm)</translation>
    </message>
    <message>
        <source>la varilla se escribe en PDF: indique %1 FICHERO.pdf</source>
        <extracomment>%1 is the option -o (--salida); FICHERO is the placeholder of the help&apos;s lines.</extracomment>
        <translation>la vareta s&apos;escriu en PDF: indiqueu %1 FITXER.pdf</translation>
    </message>
    <message>
        <source>no se pudo componer la varilla para imprimir</source>
        <extracomment>Why the dipstick&apos;s file was not written: its pages could not be made.</extracomment>
        <translation>no s&apos;ha pogut compondre la vareta per imprimir</translation>
    </message>
    <message>
        <source>la orden tabla abre la ventana «Tabla de aforo» y no toma opciones: el depósito se escribe en ella, no «%1»</source>
        <extracomment>&quot;tabla&quot; is the command, typed as is; «Tabla de aforo» the window&apos;s title; %1 is what the user typed after the command.</extracomment>
        <translation>l&apos;ordre tabla obre la finestra «Taula d&apos;aforament» i no admet opcions: el dipòsit s&apos;escriu a la finestra, no «%1»</translation>
    </message>
    <message>
        <source>%1 debe ser un fichero que termine en .csv, en .pdf o en .xlsx, no «%2»</source>
        <extracomment>%1 is the option -o (--salida), %2 the file&apos;s name as typed.</extracomment>
        <translation>%1 ha de ser un fitxer que acabi en .csv, en .pdf o en .xlsx, no «%2»</translation>
    </message>
    <message>
        <source>no se pudo componer la hoja de cálculo</source>
        <extracomment>Why the table&apos;s file was not written: the spreadsheet could not be made.</extracomment>
        <translation>no s&apos;ha pogut compondre el full de càlcul</translation>
    </message>
    <message>
        <source>  aforo -l L -d D [DEPÓSITO] [-p PASO] [-o FICHERO]
      la tabla de aforo: los litros y el porcentaje de la capacidad a cada PASO cm de
      altura (1 cm si no se indica), hasta lo más alto que marca la varilla; en CSV por
      la salida estándar, o en FICHERO, que termina en .csv (CSV), en .pdf (tabla para
      imprimir, con su curva) o en .xlsx (hoja de cálculo, con su curva)</source>
        <extracomment>Part of the help: the command &quot;aforo&quot;. Keep the command, the options, the file suffixes and the indentation as they are; L, D, DEPÓSITO, PASO and FICHERO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  aforo -l L -d D [DIPÒSIT] [-p PAS] [-o FITXER]
      la taula d&apos;aforament: els litres i el percentatge de la capacitat a cada PAS cm
      d&apos;altura (1 cm si no s&apos;indica), fins al punt més alt que marca la vareta; en CSV
      per la sortida estàndard, o en FITXER, que acaba en .csv (CSV), en .pdf (taula
      per imprimir, amb la seva corba) o en .xlsx (full de càlcul, amb la seva corba)</translation>
    </message>
    <message>
        <source>%1 litros no llegan al cero de la varilla: con el depósito inclinado, en el cero ya hay %2 litros, y menos no se puede leer</source>
        <extracomment>%1 the litres asked for (with -v), %2 those the tank holds when the dipstick reads 0.</extracomment>
        <translation>%1 litres no arriben al zero de la vareta: amb el dipòsit inclinat, al zero ja hi ha %2 litres, i menys no es pot llegir</translation>
    </message>
    <message>
        <source>la varilla de este depósito lee %1 cm: no caben dos marcas a 3 mm o más (con %2, a 1 mm o más)</source>
        <extracomment>%1 is how long the dipstick reads, in centimetres; %2 the option --cada.</extracomment>
        <translation>la vareta d&apos;aquest dipòsit llegeix %1 cm: no hi caben dues marques a 3 mm o més (amb %2, a 1 mm o més)</translation>
    </message>
    <message>
        <source>falta la opción %1: el fichero CSV de las medidas, con las columnas litros y altura_cm</source>
        <extracomment>%1 is the option -m (--medidas); litros and altura_cm are the columns&apos; names.</extracomment>
        <translation>falta l&apos;opció %1: el fitxer CSV de les mesures, amb les columnes litros i altura_cm</translation>
    </message>
    <message>
        <source>las medidas de «%1» no valen: %2</source>
        <extracomment>%1 is the measurements&apos; file, %2 why it was refused.</extracomment>
        <translation>les mesures de «%1» no són vàlides: %2</translation>
    </message>
    <message>
        <source>no se puede leer «%1»: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the reason it could not be read.</extracomment>
        <translation>no es pot llegir «%1»: %2</translation>
    </message>
    <message>
        <source>falta la orden (volumen, aforo, altura, varilla o calibrar) antes de «%1»</source>
        <extracomment>%1 is what the user typed first, an option; the names of the commands stay as they are.</extracomment>
        <translation>falta l&apos;ordre (volumen, aforo, altura, varilla o calibrar) abans de «%1»</translation>
    </message>
    <message>
        <source>orden desconocida «%1»: las órdenes son volumen, aforo, altura, varilla y calibrar (nivel-deposito --help)</source>
        <extracomment>%1 is what the user typed as a command; the names of the commands stay as they are.</extracomment>
        <translation>ordre desconeguda «%1»: les ordres són volumen, aforo, altura, varilla i calibrar (nivel-deposito --help)</translation>
    </message>
    <message>
        <source>Estado de salida: 0 si la orden se cumplió; 2 si los argumentos no valen (no se escribe
nada); 1 si la salida no pudo completarse (un fichero queda como estaba) o si calibrar
no halló el depósito.</source>
        <extracomment>The help&apos;s last part: the program&apos;s exit statuses 0, 2 and 1. Keep the lines within 90 columns.</extracomment>
        <translation>Estat de sortida: 0 si l&apos;ordre s&apos;ha executat; 2 si els arguments no són vàlids (no
s&apos;escriu res); 1 si la sortida no s&apos;ha pogut completar (un fitxer queda com estava) o si
calibrar no ha trobat el dipòsit.</translation>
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
        <translation>  calibrar -m CSV [DIPÒSIT] [--inicial] [-o FITXER]
      troba, a partir d&apos;un calibratge amb aigua, les mesures del dipòsit que no es donin:
      el fitxer CSV té una línia per cada addició, amb els litres del comptador i l&apos;altura
      llegida a les columnes litros i altura_cm; escriu a la sortida estàndard el dipòsit
      trobat com a opcions de les altres ordres, i a la d&apos;errors, per llegir-lo, cada
      mesura amb la seva incertesa i els residus; -o desa la taula del dipòsit trobat</translation>
    </message>
    <message>
        <source>%1 «%2» es el fichero de las medidas (%3): la tabla lo sustituiría; elija otro</source>
        <extracomment>%1 is the option -o (--salida), %2 the file&apos;s name; %3 the option -m (--medidas).</extracomment>
        <translation>%1 «%2» és el fitxer de les mesures (%3): la taula el substituiria; trieu-ne un altre</translation>
    </message>
</context>
<context>
    <name>DipstickPages</name>
    <message>
        <source>Varilla</source>
        <translation>Vareta</translation>
    </message>
    <message>
        <source>Varilla de aforo</source>
        <translation>Vareta d&apos;aforament</translation>
    </message>
    <message>
        <source>tira %1 de %2, de %3 a %4 cm</source>
        <translation>tira %1 de %2, de %3 a %4 cm</translation>
    </message>
    <message numerus="yes">
        <source>Una marca cada %1 litros.</source>
        <extracomment>%1 is the step in litres, written as on the marks: the singular form is for a step of exactly 1, the plural for any other (2, 2.5, 0.5).</extracomment>
        <translation>
            <numerusform>Una marca cada %1 litre.</numerusform>
            <numerusform>Una marca cada %1 litres.</numerusform>
        </translation>
    </message>
    <message>
        <source>El cero es el fondo del depósito en la varilla.</source>
        <translation>El zero és el fons del dipòsit al lloc de la vareta.</translation>
    </message>
    <message>
        <source>En el cero el depósito ya tiene %1 litros: está inclinado y la varilla no llega a lo más bajo.</source>
        <translation>Al zero el dipòsit ja té %1 litres: està inclinat i la vareta no arriba al punt més baix.</translation>
    </message>
    <message>
        <source>Recorte cada tira por su borde y pegue cada una sobre la anterior, con su borde ▼ en la línea ▲ de la misma unión.</source>
        <translation>Retalleu cada tira per la vora i enganxeu-la sobre l&apos;anterior, amb la vora ▼ sobre la línia ▲ de la mateixa unió.</translation>
    </message>
    <message>
        <source>%1 litros</source>
        <translation>%1 litres</translation>
    </message>
    <message>
        <source>Imprima a tamaño real (100 %, sin ajustar a la página); la barra debe medir 10 cm</source>
        <translation>Imprimiu a mida real (100 %, sense ajustar a la pàgina); la barra ha de fer 10 cm</translation>
    </message>
    <message>
        <source>capacidad %1 litros</source>
        <translation>capacitat %1 litres</translation>
    </message>
</context>
<context>
    <name>DipstickPrinting</name>
    <message>
        <source>imprima a tamaño real (100 %, sin ajustar a la página): la barra debe medir 10 cm</source>
        <translation>imprimiu a mida real (100 %, sense ajustar a la pàgina): la barra ha de fer 10 cm</translation>
    </message>
    <message>
        <source>Vista previa de la varilla: %1</source>
        <extracomment>%1 says to print at true size and check the bar.</extracomment>
        <translation>Vista prèvia de la vareta: %1</translation>
    </message>
    <message>
        <source>Imprimir la varilla: %1</source>
        <extracomment>%1 says to print at true size and check the bar.</extracomment>
        <translation>Imprimeix la vareta: %1</translation>
    </message>
</context>
<context>
    <name>FormReading</name>
    <message>
        <source>«%1» puede ser %2 o %3: escriba uno de los dos.</source>
        <translation>«%1» pot ser %2 o %3: escriviu-ne un.</translation>
    </message>
    <message>
        <source>Falta %1.</source>
        <translation>Falta %1.</translation>
    </message>
    <message>
        <source>Debe ser %1.</source>
        <translation>Ha de ser %1.</translation>
    </message>
    <message>
        <source>la profundidad en centímetros, de más de 0 hasta el radio, %1</source>
        <translation>la profunditat en centímetres, de més de 0 fins al radi, %1</translation>
    </message>
    <message>
        <source>la profundidad en centímetros, un número mayor que 0</source>
        <translation>la profunditat en centímetres, un nombre més gran que 0</translation>
    </message>
    <message>
        <source>un número de 0 a %1, la longitud en metros</source>
        <translation>un nombre de 0 a %1, la longitud en metres</translation>
    </message>
    <message>
        <source>un número de 0 a la longitud, en metros</source>
        <translation>un nombre de 0 a la longitud, en metres</translation>
    </message>
    <message>
        <source>Sin longitud y con fondos planos el depósito no guarda nada.</source>
        <translation>Sense longitud i amb fons plans el dipòsit no pot contenir res.</translation>
    </message>
    <message>
        <source>El depósito pasa de mil billones de litros, más de lo que se calcula al céntimo.</source>
        <translation>El dipòsit passa de mil bilions de litres, més del que es pot calcular amb precisió de centèsimes.</translation>
    </message>
    <message>
        <source>La tabla tendría %1 filas, y no puede pasar de %2: aumente el paso o reduzca el diámetro.</source>
        <translation>La taula tindria %1 files, i no pot passar de %2: augmenteu el pas o reduïu el diàmetre.</translation>
    </message>
    <message>
        <source>la longitud en metros, de 0 en adelante</source>
        <translation>la longitud en metres, de 0 en amunt</translation>
    </message>
    <message>
        <source>el diámetro interior en centímetros, mayor que 0</source>
        <translation>el diàmetre interior en centímetres, més gran que 0</translation>
    </message>
    <message>
        <source>el paso en centímetros, de %1 en adelante</source>
        <translation>el pas en centímetres, de %1 en amunt</translation>
    </message>
    <message>
        <source>un número de -%1 a %1 (%)</source>
        <extracomment>%1 is the steepest slope, 10.</extracomment>
        <translation>un nombre de -%1 a %1 (%)</translation>
    </message>
    <message>
        <source>Las alturas se leen al centésimo de centímetro: escriba %1 o %2.</source>
        <extracomment>%1 and %2 are the hundredths of a centimetre below and above the step typed.</extracomment>
        <translation>Les altures es llegeixen al centèsim de centímetre: escriviu %1 o %2.</translation>
    </message>
</context>
<context>
    <name>GeometryWords</name>
    <message>
        <source>Volumen de un depósito de agua</source>
        <translation>Volum d&apos;un dipòsit d&apos;aigua</translation>
    </message>
    <message>
        <source>L = longitud depósito</source>
        <translation>L = longitud del dipòsit</translation>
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
        <translation>semiesfèrics</translation>
    </message>
    <message>
        <source>planos</source>
        <translation>plans</translation>
    </message>
    <message>
        <source>elípticos</source>
        <translation>el·líptics</translation>
    </message>
    <message>
        <source>cónicos</source>
        <translation>cònics</translation>
    </message>
    <message>
        <source>en casquete</source>
        <translation>en casquet</translation>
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
        <translation>amb extrems semiesfèrics</translation>
    </message>
    <message>
        <source>con fondos planos</source>
        <translation>amb fons plans</translation>
    </message>
    <message>
        <source>con fondos elípticos de %1 cm de profundidad</source>
        <translation>amb fons el·líptics de %1 cm de profunditat</translation>
    </message>
    <message>
        <source>con fondos cónicos de %1 cm de profundidad</source>
        <translation>amb fons cònics de %1 cm de profunditat</translation>
    </message>
    <message>
        <source>con fondos en casquete esférico de %1 cm de profundidad</source>
        <translation>amb fons en casquet esfèric de %1 cm de profunditat</translation>
    </message>
    <message>
        <source>con fondos Klöpper (DIN 28011) de %1 cm de profundidad</source>
        <translation>amb fons Klöpper (DIN 28011) de %1 cm de profunditat</translation>
    </message>
    <message>
        <source>con fondos Korbbogen (DIN 28013) de %1 cm de profundidad</source>
        <translation>amb fons Korbbogen (DIN 28013) de %1 cm de profunditat</translation>
    </message>
    <message>
        <source>con fondos ASME de %1 cm de profundidad</source>
        <translation>amb fons ASME de %1 cm de profunditat</translation>
    </message>
    <message>
        <source>Semiesféricos</source>
        <translation>Semiesfèrics</translation>
    </message>
    <message>
        <source>Planos</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Elípticos</source>
        <translation>El·líptics</translation>
    </message>
    <message>
        <source>Cónicos</source>
        <translation>Cònics</translation>
    </message>
    <message>
        <source>Casquete esférico</source>
        <translation>Casquet esfèric</translation>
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
        <translation>Opcions (nombres amb punt o amb el separador decimal del sistema):</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>The name of a value in the help: a length.</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>longitud del cilindro entre los fondos, en metros (0: una esfera)</source>
        <translation>longitud del cilindre entre els fons, en metres (0: una esfera)</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>The name of a value in the help: a diameter.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>diámetro interior, en centímetros</source>
        <translation>diàmetre interior, en centímetres</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>The name of a value in the help: a height.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>altura que marca la varilla, en centímetros</source>
        <translation>altura que marca la vareta, en centímetres</translation>
    </message>
    <message>
        <source>DEPÓSITO (semiesférico y sin inclinación si no se indica):</source>
        <extracomment>DEPÓSITO is the placeholder of the commands&apos; lines.</extracomment>
        <translation>DIPÒSIT (semiesfèric i sense inclinació si no s&apos;indica):</translation>
    </message>
    <message>
        <source>TIPO</source>
        <extracomment>The name of a value in the help: a kind of heads.</extracomment>
        <translation>TIPUS</translation>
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
        <translation>on és la vareta, en metres des del fons esquerre, sobre el fons del cilindre (al mig si no s&apos;indica)</translation>
    </message>
    <message>
        <source>Opciones de las órdenes:</source>
        <translation>Opcions de les ordres:</translation>
    </message>
    <message>
        <source>PASO</source>
        <extracomment>The name of a value in the help: a step.</extracomment>
        <translation>PAS</translation>
    </message>
    <message>
        <source>paso de la tabla, en centímetros</source>
        <translation>pas de la taula, en centímetres</translation>
    </message>
    <message>
        <source>FICHERO</source>
        <extracomment>The name of a value in the help: a file.</extracomment>
        <translation>FITXER</translation>
    </message>
    <message>
        <source>LITROS</source>
        <extracomment>The name of a value in the help: litres.</extracomment>
        <translation>LITRES</translation>
    </message>
    <message>
        <source>volumen en litros</source>
        <translation>volum en litres</translation>
    </message>
    <message>
        <source>litros entre dos marcas de la varilla</source>
        <translation>litres entre dues marques de la vareta</translation>
    </message>
    <message>
        <source>muestra esta ayuda</source>
        <translation>mostra aquesta ajuda</translation>
    </message>
    <message>
        <source>muestra la versión</source>
        <translation>mostra la versió</translation>
    </message>
    <message>
        <source>inclinación en tanto por ciento, de -%1 a %1: con P positivo el fondo izquierdo es el más bajo</source>
        <extracomment>%1 is the steepest slope, 10; P is the name of the value, as translated.</extracomment>
        <translation>inclinació en percentatge, de -%1 a %1: amb P positiu el fons esquerre és el més baix</translation>
    </message>
    <message>
        <source>forma de los fondos: %1</source>
        <extracomment>%1 lists the words the option takes, typed as they are.</extracomment>
        <translation>forma dels fons: %1</translation>
    </message>
    <message>
        <source>profundidad de cada fondo, en centímetros: obligatoria en %1, opcional en %2</source>
        <extracomment>%1 lists the heads that need a depth, %2 those that take one if given, as &quot;conico y casquete (hasta D/2)&quot; and &quot;eliptico (D/4 si no se da)&quot;.</extracomment>
        <translation>profunditat de cada fons, en centímetres: obligatòria amb %1, opcional amb %2</translation>
    </message>
    <message>
        <source>%1 o %2</source>
        <extracomment>How the last of a list of choices joins the others: &quot;a, b o c&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <extracomment>How the last of a list joins the others: &quot;a, b y c&quot;.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 (hasta %2)</source>
        <translation>%1 (fins a %2)</translation>
    </message>
    <message>
        <source>%1 (%2 si no se da)</source>
        <extracomment>A head whose depth is %2 (&quot;D/4&quot;) unless one is given.</extracomment>
        <translation>%1 (%2 si no es dona)</translation>
    </message>
    <message>
        <source>fichero de la tabla, .csv, .pdf o .xlsx</source>
        <translation>fitxer de la taula, .csv, .pdf o .xlsx</translation>
    </message>
    <message>
        <source>fichero de la calibración, con las columnas litros y altura_cm</source>
        <translation>fitxer del calibratge, amb les columnes litros i altura_cm</translation>
    </message>
    <message>
        <source>CSV</source>
        <extracomment>The name of a value in the help: a CSV file.</extracomment>
        <translation>CSV</translation>
    </message>
    <message>
        <source>halla también los litros que ya había en el depósito antes de la primera medida</source>
        <translation>troba també els litres que ja hi havia al dipòsit abans de la primera mesura</translation>
    </message>
</context>
<context>
    <name>Identity</name>
    <message>
        <source>Simulaciones de Tecnología Industrial</source>
        <translation>Simulacions de Tecnologia Industrial</translation>
    </message>
    <message>
        <source>Serie Diseño y control</source>
        <translation>Sèrie Disseny i control</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>MeasurementFile</name>
    <message>
        <source>pasa de %1 KiB, y unas medidas de calibración caben en mucho menos: no parece un fichero de medidas</source>
        <extracomment>Why the measurements&apos; file is refused; %1 is the most kibibytes it may have (1024).</extracomment>
        <translation>passa de %1 KiB, i unes mesures de calibratge ocupen molt menys: no sembla un fitxer de mesures</translation>
    </message>
    <message>
        <source>no hay permiso para leerlo</source>
        <extracomment>Why the measurements&apos; file could not be read.</extracomment>
        <translation>no hi ha permís per llegir-lo</translation>
    </message>
    <message>
        <source>no es un fichero de texto: guarde las medidas como CSV desde la hoja de cálculo</source>
        <translation>no és un fitxer de text: deseu les mesures com a CSV des del full de càlcul</translation>
    </message>
    <message>
        <source>la línea %1 pasa de %2 caracteres: no parece un fichero de medidas</source>
        <extracomment>%1 is a line of the file; %2 the most characters a line may have.</extracomment>
        <translation>la línia %1 passa de %2 caràcters: no sembla un fitxer de mesures</translation>
    </message>
    <message>
        <source>falta la columna «%1»: la primera línea debe nombrar las columnas, entre ellas %2 y %3</source>
        <extracomment>%1 is the column missing (litros or altura_cm), typed as is; %2 and %3 the two columns&apos; names, typed as they are.</extracomment>
        <translation>falta la columna «%1»: la primera línia ha d&apos;anomenar les columnes, entre les quals %2 i %3</translation>
    </message>
    <message>
        <source>la línea %1 no tiene valor en la columna %2</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name (litros or altura_cm).</extracomment>
        <translation>la línia %1 no té cap valor a la columna %2</translation>
    </message>
    <message>
        <source>los litros de la línea %1 (%2) no suben sobre los de la anterior: cada línea es el total del contador tras una adición</source>
        <extracomment>%1 is a line of the file, %2 its litres; the meter&apos;s total rises with each addition.</extracomment>
        <translation>els litres de la línia %1 (%2) no superen els de l&apos;anterior: cada línia és el total del comptador després d&apos;una addició</translation>
    </message>
    <message>
        <source>la altura de la línea %1 (%2 cm) baja respecto a la anterior, aunque se añadió líquido: revise la lectura</source>
        <extracomment>%1 is a line of the file, %2 its reading in centimetres.</extracomment>
        <translation>l&apos;altura de la línia %1 (%2 cm) baixa respecte a l&apos;anterior, tot i que s&apos;hi ha afegit líquid: reviseu la lectura</translation>
    </message>
    <message>
        <source>el número de la línea %1, columna %2, no puede ser negativo: «%3»</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name, %3 the number there.</extracomment>
        <translation>el nombre de la línia %1, columna %2, no pot ser negatiu: «%3»</translation>
    </message>
    <message>
        <source>la línea %1 pasa de %2 medidas, más de las que un ajuste toma: quite las que sobren</source>
        <extracomment>%1 is a line of the file; %2 the most measurements a calibration takes.</extracomment>
        <translation>la línia %1 passa de %2 mesures, més de les que pren un ajust: traieu les que sobrin</translation>
    </message>
    <message>
        <source>el valor de la línea %1, columna %2, debe ser un número decimal sin exponente ni separador de miles, como %4, no «%3»</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name, %3 what the cell holds; %4 is a decimal number written with the locale&apos;s separator.</extracomment>
        <translation>el valor de la línia %1, columna %2, ha de ser un nombre decimal sense exponent ni separador de milers, com ara %4, no «%3»</translation>
    </message>
    <message>
        <source>no es un fichero corriente: en la ventana, las medidas se abren de un fichero o se pegan</source>
        <extracomment>Why a file of measurements is not opened in the window: it is a FIFO, a device or a socket.</extracomment>
        <translation>no és un fitxer corrent: a la finestra, les mesures s&apos;obren d&apos;un fitxer o s&apos;enganxen</translation>
    </message>
    <message>
        <source>la línea %1 tiene más celdas que la primera: si sus números llevan coma decimal, separe las celdas con punto y coma</source>
        <extracomment>%1 is a line of the file.</extracomment>
        <translation>la línia %1 té més cel·les que la primera: si els seus nombres porten coma decimal, separeu les cel·les amb punt i coma</translation>
    </message>
    <message>
        <source>el número de la línea %1, columna %2, es demasiado grande para un depósito: «%3»</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name, %3 the number there.</extracomment>
        <translation>el nombre de la línia %1, columna %2, és massa gran per a un dipòsit: «%3»</translation>
    </message>
</context>
<context>
    <name>NotebookAccessible</name>
    <message>
        <source>Pestañas</source>
        <translation>Pestanyes</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>falta la opción %1: %2</source>
        <extracomment>%1 is an option, such as &quot;-l (--longitud)&quot;; %2 what it takes, such as &quot;la longitud en metros, un número no menor que 0&quot; (contexts CommandLine and TankOptions).</extracomment>
        <translation>falta l&apos;opció %1: %2</translation>
    </message>
    <message>
        <source>%1 «%2» puede ser %3 o %4: escriba %3 o %4</source>
        <extracomment>%1 is an option, %2 the number typed with a full stop between digits (&quot;2.000&quot;), which reads as the decimal %3 (&quot;2&quot;) or as the thousands %4 (&quot;2000&quot;).</extracomment>
        <translation>%1 «%2» pot ser %3 o %4: escriviu %3 o %4</translation>
    </message>
    <message>
        <source>%1 debe ser %2, no «%3»</source>
        <extracomment>%1 is an option, such as &quot;-l (--longitud)&quot;; %2 what it takes, such as &quot;la longitud en metros, un número no menor que 0&quot; (contexts CommandLine and TankOptions); %3 the value typed.</extracomment>
        <translation>%1 ha de ser %2, no «%3»</translation>
    </message>
    <message>
        <source>opción desconocida «%1»: ¿quería decir «-%2 %3»? Deje un espacio entre la opción y su valor</source>
        <extracomment>%1 is what the user typed, such as &quot;-l1&quot;; &quot;-%2 %3&quot; the same with a space, such as &quot;-l 1&quot;.</extracomment>
        <translation>opció desconeguda «%1»: volíeu dir «-%2 %3»? Deixeu un espai entre l&apos;opció i el seu valor</translation>
    </message>
    <message>
        <source>opción desconocida «%1» (nivel-deposito --help)</source>
        <extracomment>%1 is the option as the user typed it.</extracomment>
        <translation>opció desconeguda «%1» (nivel-deposito --help)</translation>
    </message>
    <message>
        <source>falta el valor de la opción %1</source>
        <extracomment>%1 is an option, such as &quot;-l (--longitud)&quot;.</extracomment>
        <translation>falta el valor de l&apos;opció %1</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>es una carpeta</source>
        <extracomment>Why a file cannot be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a folder&apos;s.</extracomment>
        <translation>és una carpeta</translation>
    </message>
    <message>
        <source>es un dispositivo de bloques, no un fichero</source>
        <extracomment>Why a file cannot be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a block device&apos;s, such as a disk&apos;s.</extracomment>
        <translation>és un dispositiu de blocs, no un fitxer</translation>
    </message>
    <message>
        <source>es un socket, no un fichero</source>
        <extracomment>Why a file cannot be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a socket&apos;s, a point of communication between programs.</extracomment>
        <translation>és un sòcol, no un fitxer</translation>
    </message>
    <message>
        <source>%1 no es una carpeta</source>
        <extracomment>Why a file cannot be written: %1 is the path of the folder the file should be in.</extracomment>
        <translation>%1 no és una carpeta</translation>
    </message>
    <message>
        <source>no existe la carpeta %1</source>
        <extracomment>Why a file cannot be written: %1 is the path of the folder the file should be in.</extracomment>
        <translation>no existeix la carpeta %1</translation>
    </message>
    <message>
        <source>es una FIFO y ningún programa está leyendo de ella</source>
        <translation>és una FIFO i cap programa no hi està llegint</translation>
    </message>
</context>
<context>
    <name>PlatformCheck</name>
    <message>
        <source>nivel-deposito: no hay pantalla (DISPLAY no está definida o no responde); ábralo desde una sesión de escritorio o con xvfb-run
</source>
        <translation>nivel-deposito: no hi ha pantalla (DISPLAY no està definida o no respon); obriu-lo des d&apos;una sessió d&apos;escriptori o amb xvfb-run
</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>error desconocido</source>
        <translation>error desconegut</translation>
    </message>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>no queda espai al disc</translation>
    </message>
    <message>
        <source>se ha agotado la cuota de disco</source>
        <translation>s&apos;ha exhaurit la quota de disc</translation>
    </message>
    <message>
        <source>el fichero sería demasiado grande</source>
        <translation>el fitxer seria massa gran</translation>
    </message>
    <message>
        <source>no hay permiso para escribir ahí</source>
        <translation>no hi ha permís per escriure-hi</translation>
    </message>
    <message>
        <source>la operación no está permitida</source>
        <translation>l&apos;operació no està permesa</translation>
    </message>
    <message>
        <source>el sistema de ficheros es de solo lectura</source>
        <translation>el sistema de fitxers és només de lectura</translation>
    </message>
    <message>
        <source>error de entrada o salida del dispositivo</source>
        <translation>error d&apos;entrada o sortida del dispositiu</translation>
    </message>
    <message>
        <source>no existe la carpeta o el fichero</source>
        <translation>no existeix la carpeta o el fitxer</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>una part del camí no és una carpeta</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <extracomment>Why a file could not be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a folder&apos;s.</extracomment>
        <translation>és una carpeta</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>el nom és massa llarg</translation>
    </message>
    <message>
        <source>hay demasiados enlaces simbólicos en la ruta</source>
        <translation>hi ha massa enllaços simbòlics al camí</translation>
    </message>
    <message>
        <source>hay demasiados ficheros abiertos</source>
        <translation>hi ha massa fitxers oberts</translation>
    </message>
    <message>
        <source>no está abierta para escribir</source>
        <extracomment>Said of the standard output (la salida estándar, feminine), closed before the program began, after &quot;no se puede escribir en la salida estándar:&quot;.</extracomment>
        <translation>no està oberta per escriure</translation>
    </message>
    <message>
        <source>nadie lee al otro lado</source>
        <extracomment>Why a write failed: the program reading the pipe or FIFO has gone.</extracomment>
        <translation>ningú no llegeix a l&apos;altre costat</translation>
    </message>
    <message>
        <source>está ocupado</source>
        <extracomment>Why a file could not be written, after &quot;no se puede escribir «fichero»:&quot;: the file (el fichero, masculine) or the device is busy.</extracomment>
        <translation>està ocupat</translation>
    </message>
    <message>
        <source>el dispositivo no existe</source>
        <extracomment>Why a file could not be written: the device the name leads to is not there.</extracomment>
        <translation>el dispositiu no existeix</translation>
    </message>
    <message>
        <source>no queda memoria</source>
        <translation>no queda memòria</translation>
    </message>
    <message>
        <source>no admite escritura</source>
        <extracomment>Why a file could not be written, after &quot;no se puede escribir «fichero»:&quot;: the file or the device takes no writing.</extracomment>
        <translation>no admet escriptura</translation>
    </message>
    <message>
        <source>error del sistema %1 (%2)</source>
        <extracomment>%1 is the system&apos;s number for the error (errno), %2 the system&apos;s own text for it.</extracomment>
        <translation>error del sistema %1 (%2)</translation>
    </message>
</context>
<context>
    <name>SpinEditAccessible</name>
    <message>
        <source>Aumentar</source>
        <translation>Augmenta</translation>
    </message>
    <message>
        <source>Disminuir</source>
        <translation>Disminueix</translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>Tabla de aforo</source>
        <extracomment>The name of the spreadsheet&apos;s sheet: at most 31 characters, without brackets, colons, asterisks, question marks or slashes.</extracomment>
        <translation>Taula d&apos;aforament</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>no se puede escribir en la salida estándar: %1</source>
        <extracomment>%1 is the reason, such as &quot;no queda espacio en el disco&quot; (context Reasons).</extracomment>
        <translation>no es pot escriure a la sortida estàndard: %1</translation>
    </message>
</context>
<context>
    <name>StrappingChart</name>
    <message>
        <source>Volumen (millones de litros)</source>
        <translation>Volum (milions de litres)</translation>
    </message>
    <message>
        <source>Volumen (miles de millones de litros)</source>
        <translation>Volum (milers de milions de litres)</translation>
    </message>
    <message>
        <source>Volumen (billones de litros)</source>
        <translation>Volum (bilions de litres)</translation>
    </message>
    <message>
        <source>Volumen (litros)</source>
        <translation>Volum (litres)</translation>
    </message>
    <message>
        <source>Altura del líquido (cm)</source>
        <translation>Altura del líquid (cm)</translation>
    </message>
    <message>
        <source>Lleno: %1 litros</source>
        <translation>Ple: %1 litres</translation>
    </message>
    <message>
        <source>Lectura máxima: %1 litros</source>
        <translation>Lectura màxima: %1 litres</translation>
    </message>
    <message>
        <source>Media altura (%1 cm): %2 litros</source>
        <translation>Mitja altura (%1 cm): %2 litres</translation>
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
        <translation>Corba d&apos;aforament</translation>
    </message>
    <message>
        <source>Marcada la altura de %1 cm, %2 litros</source>
        <translation>Marcada l&apos;altura de %1 cm, %2 litres</translation>
    </message>
    <message numerus="yes">
        <source>Los círculos son las %n medidas de la calibración</source>
        <extracomment>Said of the curve when a calibration&apos;s readings are drawn on it; %n is how many.</extracomment>
        <translation>
            <numerusform>El cercle és %n mesura del calibratge</numerusform>
            <numerusform>Els cercles són les %n mesures del calibratge</numerusform>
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
        <translation>Litres</translation>
    </message>
    <message>
        <source>Tabla de aforo</source>
        <translation>Taula d&apos;aforament</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Pàgina %1 de %2</translation>
    </message>
</context>
<context>
    <name>StrappingPreview</name>
    <message>
        <source>Nivel depósito</source>
        <translation>Nivell del dipòsit</translation>
    </message>
    <message>
        <source>no se pudo componer %1</source>
        <translation>no s&apos;ha pogut compondre %1</translation>
    </message>
    <message>
        <source>No se pudo guardar %1 en «%2»: %3.</source>
        <translation>No s&apos;ha pogut desar %1 a «%2»: %3.</translation>
    </message>
    <message>
        <source>la tabla de aforo</source>
        <translation>la taula d&apos;aforament</translation>
    </message>
    <message>
        <source>Componiendo %1…</source>
        <extracomment>While a file is made, %1 what it holds (&quot;la tabla de aforo&quot;).</extracomment>
        <translation>S&apos;està preparant %1…</translation>
    </message>
</context>
<context>
    <name>StrappingSheet</name>
    <message>
        <source>Depósito cilíndrico horizontal %1</source>
        <translation>Dipòsit cilíndric horitzontal %1</translation>
    </message>
    <message>
        <source>Longitud: %1 m</source>
        <translation>Longitud: %1 m</translation>
    </message>
    <message>
        <source>Diámetro: %1 cm</source>
        <translation>Diàmetre: %1 cm</translation>
    </message>
    <message>
        <source>Inclinación: %1 %, medida a %2 m del fondo izquierdo</source>
        <translation>Inclinació: %1 %, mesurada a %2 m del fons esquerre</translation>
    </message>
    <message>
        <source>Capacidad: %1 litros</source>
        <translation>Capacitat: %1 litres</translation>
    </message>
    <message>
        <source>Alturas de %1 en %1 cm</source>
        <translation>Altures de %1 en %1 cm</translation>
    </message>
    <message>
        <source>Tabla de aforo: longitud %1 m, diámetro %2 cm</source>
        <translation>Taula d&apos;aforament: longitud %1 m, diàmetre %2 cm</translation>
    </message>
    <message>
        <source>Tabla de aforo: longitud %1 m, diámetro %2 cm, fondos %3</source>
        <translation>Taula d&apos;aforament: longitud %1 m, diàmetre %2 cm, fons %3</translation>
    </message>
    <message>
        <source>, inclinación %1 % medida a %2 m</source>
        <translation>, inclinació %1 % mesurada a %2 m</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Nivel depósito</source>
        <translation>Nivell del dipòsit</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informació</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Icono del programa</source>
        <translation>Icona del programa</translation>
    </message>
    <message>
        <source>Memoria física disponible:</source>
        <translation>Memòria física disponible:</translation>
    </message>
    <message>
        <source>Memoria usada:</source>
        <translation>Memòria utilitzada:</translation>
    </message>
    <message>
        <source>Lo siento, no se encontró tu navegador</source>
        <translation>No s&apos;ha trobat el navegador</translation>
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
        <translation>Desplaçament horitzontal</translation>
    </message>
    <message>
        <source>Desplazamiento vertical</source>
        <translation>Desplaçament vertical</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Volumen: %1 litros</source>
        <translation>Volum: %1 litres</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Pàgina %1</translation>
    </message>
    <message>
        <source>Nivel depósito</source>
        <translation>Nivell del dipòsit</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pàgines</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informació</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>Tecnología de la Información</source>
        <translation>Tecnologia de la Informació</translation>
    </message>
    <message>
        <source>Diseño y control</source>
        <translation>Disseny i control</translation>
    </message>
    <message>
        <source>Simulación </source>
        <translation>Simulació </translation>
    </message>
    <message>
        <source>LONGITUD</source>
        <translation>LONGITUD</translation>
    </message>
    <message>
        <source>DIAMETRO</source>
        <translation>DIÀMETRE</translation>
    </message>
    <message>
        <source>Diámetro interior (en cm)</source>
        <translation>Diàmetre interior (en cm)</translation>
    </message>
    <message>
        <source>Longitud  depósito (en m.)</source>
        <translation>Longitud del dipòsit (en m)</translation>
    </message>
    <message>
        <source>ALTURA</source>
        <translation>ALTURA</translation>
    </message>
    <message>
        <source>Altura del agua (en cm)</source>
        <translation>Altura de l&apos;aigua (en cm)</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Diámetro:</source>
        <translation>Diàmetre:</translation>
    </message>
    <message>
        <source>Longitud:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>volumen depósito</source>
        <translation>volum del dipòsit</translation>
    </message>
    <message>
        <source>Longitud</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Diámetro</source>
        <translation>Diàmetre</translation>
    </message>
    <message>
        <source>Altura</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Nivel del depósito</source>
        <translation>Nivell del dipòsit</translation>
    </message>
    <message>
        <source>Escala de 0 a 100</source>
        <translation>Escala de 0 a 100</translation>
    </message>
    <message>
        <source>Longitud depósito (en m.)</source>
        <translation>Longitud del dipòsit (en m)</translation>
    </message>
    <message>
        <source>Altura del líquido</source>
        <translation>Altura del líquid</translation>
    </message>
    <message>
        <source>Imagen del depósito</source>
        <translation>Imatge del dipòsit</translation>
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
        <translation>Un dipòsit cilíndric està col·locat horitzontalment.
Una vareta de nivell permet mesurar l&apos;altura del
líquid. Les dades fixes són les següents:
D = diàmetre interior del dipòsit,
L = longitud del dipòsit,
H = altura del líquid,
S = superfície mullada.
La unitat de la longitud i del diàmetre és el metre.
El volum es calcula en litres.</translation>
    </message>
    <message>
        <source>Con esta ecuación se calcula
el casquete esférico correspondiente
a la parte llena de las dos semiesferas
adosadas al cilindro.

El volumen del depósito corresponde
a la suma del cilindro y el casquete
esférico.</source>
        <translation>Amb aquesta equació es calcula
el casquet esfèric corresponent
a la part plena de les dues
semiesferes adossades al cilindre.

El volum del dipòsit correspon
a la suma del cilindre i del casquet
esfèric.</translation>
    </message>
    <message>
        <source>Diagrama: sección del depósito y fórmulas</source>
        <translation>Diagrama: secció del dipòsit i fórmules</translation>
    </message>
    <message>
        <source>Diagrama: casquete esférico y fórmula</source>
        <translation>Diagrama: casquet esfèric i fórmula</translation>
    </message>
    <message>
        <source>Explicación del depósito</source>
        <translation>Explicació del dipòsit</translation>
    </message>
    <message>
        <source>Explicación del casquete esférico</source>
        <translation>Explicació del casquet esfèric</translation>
    </message>
</context>
<context>
    <name>TablaAforo</name>
    <message>
        <source>Tabla de aforo</source>
        <translation>Taula d&apos;aforament</translation>
    </message>
    <message>
        <source>Guardar &amp;CSV…</source>
        <translation>Desa &amp;CSV…</translation>
    </message>
    <message>
        <source>Guardar la tabla en CSV</source>
        <translation>Desa la taula en CSV</translation>
    </message>
    <message>
        <source>Tabla CSV (*.csv)</source>
        <translation>Taula CSV (*.csv)</translation>
    </message>
    <message>
        <source>Guardar &amp;PDF…</source>
        <translation>Desa &amp;PDF…</translation>
    </message>
    <message>
        <source>Guardar la tabla en PDF</source>
        <translation>Desa la taula en PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Varilla…</source>
        <translation>&amp;Vareta…</translation>
    </message>
    <message>
        <source>Guardar la varilla en PDF</source>
        <translation>Desa la vareta en PDF</translation>
    </message>
    <message>
        <source>La escala de la varilla a tamaño real, en PDF</source>
        <translation>L&apos;escala de la vareta a mida real, en PDF</translation>
    </message>
    <message>
        <source>Vista p&amp;revia</source>
        <translation>Vista p&amp;rèvia</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Imprimeix…</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copia la tabla entera, para pegarla en una hoja de cálculo</source>
        <translation>Copia la taula sencera, per enganxar-la en un full de càlcul</translation>
    </message>
    <message>
        <source>C&amp;errar</source>
        <translation>&amp;Tanca</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>Acciones</source>
        <translation>Accions</translation>
    </message>
    <message>
        <source>El nombre del fichero debe terminar en %1: «%2».</source>
        <translation>El nom del fitxer ha d&apos;acabar en %1: «%2».</translation>
    </message>
    <message>
        <source>la tabla de aforo</source>
        <translation>la taula d&apos;aforament</translation>
    </message>
    <message>
        <source>la varilla</source>
        <translation>la vareta</translation>
    </message>
    <message>
        <source>Vista previa de la tabla de aforo</source>
        <translation>Vista prèvia de la taula d&apos;aforament</translation>
    </message>
    <message>
        <source>Imprimir la tabla de aforo</source>
        <translation>Imprimeix la taula d&apos;aforament</translation>
    </message>
    <message>
        <source>El dibujo, la tabla y la curva son los del último depósito válido: corrija el campo en rojo.</source>
        <translation>El dibuix, la taula i la corba són els del darrer dipòsit vàlid: corregiu el camp en vermell.</translation>
    </message>
    <message>
        <source>tabla-de-aforo</source>
        <extracomment>The start of a file&apos;s name, before the tank&apos;s heads and sizes: no blanks, no accents.</extracomment>
        <translation>taula-aforament</translation>
    </message>
    <message>
        <source>varilla</source>
        <extracomment>The start of a file&apos;s name, before the tank&apos;s heads and sizes: no blanks, no accents.</extracomment>
        <translation>vareta</translation>
    </message>
    <message>
        <source>Copiando la tabla…</source>
        <translation>S&apos;està copiant la taula…</translation>
    </message>
    <message>
        <source>Guardar &amp;hoja de cálculo…</source>
        <translation>Desa com a &amp;full de càlcul…</translation>
    </message>
    <message>
        <source>Guardar la tabla en una hoja de cálculo</source>
        <translation>Desa la taula en un full de càlcul</translation>
    </message>
    <message>
        <source>Hoja de cálculo (*.xlsx)</source>
        <translation>Full de càlcul (*.xlsx)</translation>
    </message>
    <message>
        <source>La tabla y su curva para una hoja de cálculo, cada cifra un número</source>
        <translation>La taula i la seva corba per a un full de càlcul, cada xifra un nombre</translation>
    </message>
    <message>
        <source>I&amp;mprimir la varilla…</source>
        <translation>I&amp;mprimeix la vareta…</translation>
    </message>
    <message>
        <source>Vista previa de &amp;la varilla</source>
        <translation>Vista prèvia de &amp;la vareta</translation>
    </message>
    <message>
        <source>Cali&amp;brar…</source>
        <translation>Cali&amp;bra…</translation>
    </message>
    <message>
        <source>Halla las medidas del depósito a partir de las lecturas de un llenado con agua</source>
        <translation>Troba les mesures del dipòsit a partir de les lectures d&apos;un ompliment amb aigua</translation>
    </message>
</context>
<context>
    <name>TableFiles</name>
    <message numerus="yes">
        <source>Los círculos de la curva son las %n medidas de la calibración</source>
        <extracomment>Below the tank&apos;s figures on the printed table&apos;s first page; %n is how many readings of the calibration its curve shows as rings.</extracomment>
        <translation>
            <numerusform>El cercle de la corba és %n mesura del calibratge</numerusform>
            <numerusform>Els cercles de la corba són les %n mesures del calibratge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TankForm</name>
    <message>
        <source>&amp;Longitud (m):</source>
        <translation>&amp;Longitud (m):</translation>
    </message>
    <message>
        <source>Longitud del cilindro entre los fondos, en metros: de 0 en adelante (0 con fondos semiesféricos es una esfera)</source>
        <translation>Longitud del cilindre entre els fons, en metres: de 0 en amunt (0 amb fons semiesfèrics és una esfera)</translation>
    </message>
    <message>
        <source>&amp;Diámetro (cm):</source>
        <translation>&amp;Diàmetre (cm):</translation>
    </message>
    <message>
        <source>Diámetro interior, en centímetros: mayor que 0</source>
        <translation>Diàmetre interior, en centímetres: més gran que 0</translation>
    </message>
    <message>
        <source>Forma de los dos fondos del depósito</source>
        <translation>Forma dels dos fons del dipòsit</translation>
    </message>
    <message>
        <source>&amp;Fondos:</source>
        <translation>F&amp;ons:</translation>
    </message>
    <message>
        <source>&amp;Profundidad del fondo (cm):</source>
        <translation>&amp;Profunditat del fons (cm):</translation>
    </message>
    <message>
        <source>Profundidad del fondo (cm)</source>
        <translation>Profunditat del fons (cm)</translation>
    </message>
    <message>
        <source>&amp;Inclinación (%):</source>
        <translation>&amp;Inclinació (%):</translation>
    </message>
    <message>
        <source>Inclinación (%)</source>
        <translation>Inclinació (%)</translation>
    </message>
    <message>
        <source>Punto de &amp;medida (m):</source>
        <translation>Punt de &amp;mesura (m):</translation>
    </message>
    <message>
        <source>Punto de medida (m)</source>
        <translation>Punt de mesura (m)</translation>
    </message>
    <message>
        <source>Dónde está la varilla, en metros desde el fondo izquierdo, de 0 a la longitud; vacío, en el medio</source>
        <translation>On és la vareta, en metres des del fons esquerre, de 0 a la longitud; en blanc, al mig</translation>
    </message>
    <message>
        <source>en el medio</source>
        <translation>al mig</translation>
    </message>
    <message>
        <source>Pa&amp;so (cm):</source>
        <translation>Pa&amp;s (cm):</translation>
    </message>
    <message>
        <source>Paso (cm)</source>
        <translation>Pas (cm)</translation>
    </message>
    <message>
        <source>Profundidad de cada fondo, en centímetros: la de los fondos que la toman empieza por la habitual; los demás muestran aquí la suya</source>
        <translation>Profunditat de cada fons, en centímetres: la dels fons que en prenen una comença per l&apos;habitual; els altres hi mostren la seva</translation>
    </message>
    <message>
        <source>Inclinación en tanto por ciento, de -%1 a %1: positiva, el fondo izquierdo es el más bajo; vacía, a nivel</source>
        <extracomment>%1 is the steepest slope, 10.</extracomment>
        <translation>Inclinació en percentatge, de -%1 a %1: si és positiva, el fons esquerre és el més baix; en blanc, anivellat</translation>
    </message>
    <message>
        <source>Paso de la tabla, en centímetros: de %1 en adelante, hasta %2 filas</source>
        <extracomment>%1 is the least step, a hundredth written with the locale&apos;s separator. %2 is the most rows a table has, 100000.</extracomment>
        <translation>Pas de la taula, en centímetres: de %1 en amunt, fins a %2 files</translation>
    </message>
</context>
<context>
    <name>TankOptions</name>
    <message>
        <source>%1 debe ser uno de %2, no «%3»</source>
        <extracomment>%1 is the option -f (--fondos), %2 the list of its values (words to type as they are), %3 what the user typed.</extracomment>
        <translation>%1 ha de ser un de %2, no «%3»</translation>
    </message>
    <message>
        <source>esos fondos (%1) tienen su propia profundidad: quite %2</source>
        <extracomment>%1 is the heads&apos; name as typed on the command line (plano, klopper...), %2 the option --profundidad.</extracomment>
        <translation>aquests fons (%1) tenen la seva pròpia profunditat: traieu %2</translation>
    </message>
    <message>
        <source>la profundidad de cada fondo en centímetros, un número mayor que 0 y no mayor que el radio, %1</source>
        <extracomment>What --profundidad takes for a spherical cap, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the radius in centimetres.</extracomment>
        <translation>la profunditat de cada fons en centímetres, un nombre més gran que 0 i no més gran que el radi, %1</translation>
    </message>
    <message>
        <source>la profundidad de cada fondo en centímetros, un número mayor que 0</source>
        <extracomment>What --profundidad takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>la profunditat de cada fons en centímetres, un nombre més gran que 0</translation>
    </message>
    <message>
        <source>la longitud en metros, un número no menor que 0</source>
        <extracomment>What -l (--longitud) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>la longitud en metres, un nombre no inferior a 0</translation>
    </message>
    <message>
        <source>el diámetro interior en centímetros, un número mayor que 0</source>
        <extracomment>What -d (--diametro) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>el diàmetre interior en centímetres, un nombre més gran que 0</translation>
    </message>
    <message>
        <source>el punto de medida en metros desde el fondo izquierdo, un número de 0 a %1, la longitud</source>
        <extracomment>What --punto takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the tank&apos;s length in metres.</extracomment>
        <translation>el punt de mesura en metres des del fons esquerre, un nombre de 0 a %1, la longitud</translation>
    </message>
    <message>
        <source>un depósito sin longitud y con fondos planos no guarda nada: aumente %1 o elija otros %2</source>
        <extracomment>%1 is the option -l (--longitud), %2 the option -f (--fondos).</extracomment>
        <translation>un dipòsit sense longitud i amb fons plans no pot contenir res: augmenteu %1 o trieu altres fons amb %2</translation>
    </message>
    <message>
        <source>el depósito pasa de mil billones de litros, más de lo que se calcula al céntimo: reduzca %1 o %2</source>
        <extracomment>&quot;mil billones&quot; is 10^15 (a thousand million million); %1 is the option -l (--longitud), %2 the option -d (--diametro).</extracomment>
        <translation>el dipòsit passa de mil bilions de litres, més del que es pot calcular amb precisió de centèsimes: reduïu %1 o %2</translation>
    </message>
    <message>
        <source>la inclinación en tanto por ciento, un número de -%1 a %1</source>
        <extracomment>What -i (--inclinacion) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the steepest slope, 10.</extracomment>
        <translation>la inclinació en percentatge, un nombre de -%1 a %1</translation>
    </message>
    <message>
        <source>el paso en centímetros, un número de %1 en adelante</source>
        <extracomment>What -p (--paso) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the least step, 0.01 with the system&apos;s decimal separator.</extracomment>
        <translation>el pas en centímetres, un nombre de %1 en amunt</translation>
    </message>
    <message>
        <source>%1 «%2» no es un número entero de centésimas: las alturas se leen al centésimo de centímetro; escriba %3 o %4</source>
        <extracomment>%1 is the option -p (--paso) and %2 the step typed, which falls between two hundredths of a centimetre; %3 and %4 are the hundredths below and above it.</extracomment>
        <translation>%1 «%2» no és un nombre enter de centèsimes: les altures es llegeixen al centèsim de centímetre; escriviu %3 o %4</translation>
    </message>
    <message>
        <source>el punto de medida en metros desde el fondo izquierdo, un número no menor que 0</source>
        <extracomment>What --punto takes where no length is given (calibrar finds it), in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>el punt de mesura en metres des del fons esquerre, un nombre no inferior a 0</translation>
    </message>
</context>
<context>
    <name>TankSketch</name>
    <message>
        <source>Dibujo del depósito</source>
        <translation>Dibuix del dipòsit</translation>
    </message>
    <message>
        <source>Líquido a %1 cm de %2 en la varilla</source>
        <translation>Líquid a %1 cm de %2 a la vareta</translation>
    </message>
    <message>
        <source>Sin depósito que dibujar</source>
        <translation>No hi ha cap dipòsit per dibuixar</translation>
    </message>
</context>
<context>
    <name>VolumeCaption</name>
    <message>
        <source>%1 Litros</source>
        <extracomment>%1 is the volume&apos;s figure (nothing for an empty tank), followed by the unit written in full, as the simulation&apos;s large read-out shows it.</extracomment>
        <translation>%1 Litres</translation>
    </message>
</context>
</TS>
