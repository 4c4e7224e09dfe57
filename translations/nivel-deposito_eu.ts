<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrar el depósito</source>
        <translation>Kalibratu depositua</translation>
    </message>
    <message>
        <source>Pegue las medidas de una calibración con agua, copiadas de una hoja de cálculo, o ábralas de un fichero CSV: una línea con los nombres de las columnas, entre ellas litros y altura_cm, y una línea por cada adición, con los litros que marca el contador y la altura que marca la varilla.</source>
        <translation>Itsatsi urarekin egindako kalibrazio baten neurketak, kalkulu-orri batetik kopiatuta, edo ireki CSV fitxategi batetik: lerro bat zutabeen izenekin, haien artean litros eta altura_cm, eta lerro bat gehitze bakoitzeko, kontagailuak markatzen dituen litroekin eta hagaxkak markatzen duen altuerarekin.</translation>
    </message>
    <message>
        <source>Medidas</source>
        <translation>Neurketak</translation>
    </message>
    <message>
        <source>&amp;Abrir fichero…</source>
        <translation>Ireki &amp;fitxategia…</translation>
    </message>
    <message>
        <source>Medidas que se conocen (fondos %1, los de la ventana)</source>
        <extracomment>%1 is the heads&apos; name, as &quot;Klöpper (DIN 28011)&quot;.</extracomment>
        <translation>Neurri ezagunak (%1 hondoak, leihokoak)</translation>
    </message>
    <message>
        <source>&amp;Longitud: %1</source>
        <translation>&amp;Luzera: %1</translation>
    </message>
    <message>
        <source>&amp;Diámetro: %1</source>
        <translation>&amp;Diametroa: %1</translation>
    </message>
    <message>
        <source>&amp;Profundidad de los fondos: %1</source>
        <translation>Hondoen &amp;sakonera: %1</translation>
    </message>
    <message>
        <source>&amp;Inclinación: %1</source>
        <translation>&amp;Malda: %1</translation>
    </message>
    <message>
        <source>Punto de &amp;medida: %1</source>
        <translation>&amp;Neurketa-puntua: %1</translation>
    </message>
    <message>
        <source>Resultado de la calibración</source>
        <translation>Kalibrazioaren emaitza</translation>
    </message>
    <message>
        <source>&amp;Resultado:</source>
        <translation>&amp;Emaitza:</translation>
    </message>
    <message>
        <source>Abrir las medidas</source>
        <translation>Ireki neurketak</translation>
    </message>
    <message>
        <source>Medidas CSV (*.csv *.txt);;Todos (*)</source>
        <translation>CSV neurketak (*.csv *.txt);;Fitxategi guztiak (*)</translation>
    </message>
    <message>
        <source>No se pueden usar las medidas de «%1»: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why its measurements were refused.</extracomment>
        <translation>Ezin dira «%1» fitxategiko neurketak erabili: %2</translation>
    </message>
    <message>
        <source>Calculando el depósito…</source>
        <translation>Depositua kalkulatzen…</translation>
    </message>
    <message>
        <source>Calc&amp;ular</source>
        <translation>&amp;Kalkulatu</translation>
    </message>
    <message>
        <source>Poner en el &amp;formulario</source>
        <translation>&amp;Jarri formularioan</translation>
    </message>
    <message>
        <source>Ya había líquido antes de la primera medida: hallar también ese volumen i&amp;nicial</source>
        <translation>Lehen neurketaren aurretik likidoa zegoen jada: aurkitu &amp;hasierako bolumen hori ere</translation>
    </message>
</context>
<context>
    <name>CalibrationReport</name>
    <message>
        <source>litros</source>
        <extracomment>The unit of litres after a number, as in &quot;180,0 litros&quot;.</extracomment>
        <translation>litro</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A percentage: %1 is the number. Spanish leaves a blank before the sign.</extracomment>
        <translation>% %1</translation>
    </message>
    <message>
        <source>longitud</source>
        <translation>luzera</translation>
    </message>
    <message>
        <source>diámetro</source>
        <translation>diametroa</translation>
    </message>
    <message>
        <source>profundidad de los fondos</source>
        <translation>hondoen sakonera</translation>
    </message>
    <message>
        <source>inclinación</source>
        <translation>malda</translation>
    </message>
    <message>
        <source>punto de medida</source>
        <translation>neurketa-puntua</translation>
    </message>
    <message>
        <source>volumen inicial</source>
        <translation>hasierako bolumena</translation>
    </message>
    <message>
        <source>%1 ± %2</source>
        <extracomment>A measure found and its standard uncertainty: %1 the value, %2 the uncertainty, each followed by its unit, as &quot;3,046 m ± 0,003 m&quot;.</extracomment>
        <translation>%1 ± %2</translation>
    </message>
    <message>
        <source>La línea %1 se aparta %2 cm del depósito hallado, más de tres veces lo que se apartan las demás: probablemente se leyó o se anotó mal.</source>
        <extracomment>%1 is a line of the measurements&apos; file, %2 centimetres (with a sign) by which its reading differs from the fitted tank&apos;s.</extracomment>
        <translation>%1. lerroak %2 cm-ko aldea du aurkitutako deposituarekiko, besteek dutenaren hirukoitza baino gehiago: ziurrenik gaizki irakurri edo idatzi zen.</translation>
    </message>
    <message>
        <source>línea</source>
        <translation>lerroa</translation>
    </message>
    <message>
        <source>altura (cm)</source>
        <translation>altuera (cm)</translation>
    </message>
    <message>
        <source>residuo (cm)</source>
        <translation>hondarra (cm)</translation>
    </message>
    <message>
        <source>residuo (litros)</source>
        <translation>hondarra (litrotan)</translation>
    </message>
    <message>
        <source>Media cuadrática de los residuos: %1 cm, %2 litros.</source>
        <extracomment>%1 in centimetres, %2 in litres: the residuals&apos; root mean square.</extracomment>
        <translation>Hondarren batez besteko koadratikoa: %1 cm, %2 litro.</translation>
    </message>
    <message>
        <source>las medidas no bastan para hallar la medida «%1»: valores muy distintos de ella las explican igual de bien; indíquela si la conoce, o indique otra medida que se conozca</source>
        <extracomment>%1 is a measure&apos;s name, as &quot;la inclinación&quot; without its article: &quot;inclinación&quot;.</extracomment>
        <translation>neurketak ez dira nahikoa «%1» neurria aurkitzeko: oso balio desberdinek berdin ondo azaltzen dituzte; adierazi, ezagutzen baduzu, edo adierazi ezagutzen den beste neurri bat</translation>
    </message>
    <message numerus="yes">
        <source>hacen falta al menos %n medidas para hallar lo que no se conoce del depósito, y hay %1</source>
        <extracomment>%n is the fewest measurements needed (the measures to find and two); %1 how many there are.</extracomment>
        <translation>
            <numerusform>gutxienez %n neurketa behar da deposituari buruz ezagutzen ez dena aurkitzeko, eta neurketa kopurua %1 da</numerusform>
            <numerusform>gutxienez %n neurketa behar dira deposituari buruz ezagutzen ez dena aurkitzeko, eta neurketa kopurua %1 da</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Depósito hallado a partir de %n lecturas, cada medida con su incertidumbre típica:</source>
        <translation>
            <numerusform>Depositua %n irakurketatik aurkitu da, neurri bakoitza bere ziurgabetasun estandarrarekin:</numerusform>
            <numerusform>Depositua %n irakurketatik aurkitu da, neurri bakoitza bere ziurgabetasun estandarrarekin:</numerusform>
        </translation>
    </message>
    <message>
        <source>el ajuste no llegó a un depósito estable tras %1 pasos: revise las lecturas, o indique alguna medida del depósito que se conozca</source>
        <extracomment>%1 is how many steps the fit took.</extracomment>
        <translation>doikuntza ez da depositu egonkor batera iritsi %1 urratsen ondoren: berrikusi irakurketak, edo eman deposituaren neurriren bat, ezagutzen bada</translation>
    </message>
    <message numerus="yes">
        <source>Depósito dado, sin medidas que hallar, comprobado con %n lecturas.</source>
        <extracomment>%n is how many measurements were read.</extracomment>
        <translation>
            <numerusform>Depositu emana, aurkitzeko neurririk gabe, irakurketa %n(e)kin egiaztatua.</numerusform>
            <numerusform>Depositu emana, aurkitzeko neurririk gabe, %n irakurketarekin egiaztatua.</numerusform>
        </translation>
    </message>
    <message>
        <source>Residuos, lo medido menos lo que da el depósito:</source>
        <translation>Hondarrak, neurtutakoa ken deposituak ematen duena:</translation>
    </message>
    <message>
        <source>lleno</source>
        <extracomment>In the residuals&apos; column of a reading taken once the tank was full.</extracomment>
        <translation>beteta</translation>
    </message>
    <message>
        <source>Desde la línea %1, las lecturas repiten la más alta: el depósito ya estaba lleno, y no cuentan en el ajuste.</source>
        <extracomment>%1 is the first line of the file whose reading repeats the highest one at the fill&apos;s end: the tank was full, and those readings are left out of the fit.</extracomment>
        <translation>%1. lerrotik aurrera, irakurketek altuena errepikatzen dute: depositua beteta zegoen jada, eta ez dira doikuntzan kontuan hartzen.</translation>
    </message>
</context>
<context>
    <name>ColumnNames</name>
    <message>
        <source>Altura (cm)</source>
        <translation>Altuera (cm)</translation>
    </message>
    <message>
        <source>Litros</source>
        <translation>Litroak</translation>
    </message>
    <message>
        <source>Capacidad (%)</source>
        <translation>Edukiera (%)</translation>
    </message>
    <message>
        <source>Litros por cm</source>
        <translation>Litroak cm bakoitzeko</translation>
    </message>
    <message>
        <source>Litros hasta lleno</source>
        <translation>Bete arteko litroak</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Uso: nivel-deposito [ORDEN OPCIONES]</source>
        <extracomment>The first line of &quot;nivel-deposito --help&quot;, also shown after a refusal. ORDEN (a command) and OPCIONES (its options) are placeholders in capitals: translate them as the help&apos;s others.</extracomment>
        <translation>Erabilera: nivel-deposito [AGINDUA AUKERAK]</translation>
    </message>
    <message>
        <source>Sin argumentos abre la ventana de la simulación; con la orden tabla, la ventana «Tabla
de aforo», que calcula, dibuja, guarda e imprime la tabla de cualquier depósito. Las demás
órdenes trabajan sin pantalla:</source>
        <extracomment>Part of the help. &quot;tabla&quot; is a command, typed as is; «Tabla de aforo» is the title of the table window. Keep the lines within 90 columns.</extracomment>
        <translation>Argumenturik gabe, simulazioaren leihoa irekitzen du; tabla aginduarekin, berriz,
«Edukiera-taula» leihoa, edozein deposituren taula kalkulatu, marraztu, gorde eta
inprimatzen duena. Gainerako aginduek pantailarik gabe egiten dute lan:</translation>
    </message>
    <message>
        <source>  volumen -l L -d D -a H [DEPÓSITO]
      los litros de un depósito de L m de longitud y D cm de diámetro cuando la varilla
      marca H cm; con fondos semiesféricos, sin inclinación y números enteros, el mismo
      texto que la ventana</source>
        <extracomment>Part of the help: the command &quot;volumen&quot;. Keep the command, the options (-l, -d, -a) and the indentation as they are; L, D, H and DEPÓSITO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  volumen -l L -d D -a H [DEPOSITUA]
      L m-ko luzera eta D cm-ko diametroa dituen depositu baten litroak, hagaxkak
      H cm markatzen dituenean; hondo erdiesferikoekin, maldarik gabe eta zenbaki
      osoekin, leihoaren testu bera</translation>
    </message>
    <message>
        <source>  altura -l L -d D [DEPÓSITO] -v LITROS
      la altura más baja, en centésimas de centímetro, que alcanza LITROS</source>
        <extracomment>Part of the help: the command &quot;altura&quot;. Keep the command, the options and the indentation as they are; L, D, DEPÓSITO and LITROS are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  altura -l L -d D [DEPOSITUA] -v LITROAK
      LITROAK bolumenera iristen den altuerarik baxuena, zentimetro-ehunenetan</translation>
    </message>
    <message>
        <source>  varilla -l L -d D [DEPÓSITO] [--cada LITROS] -o FICHERO.pdf
      la escala de la varilla a tamaño real, en tiras de A4 para recortar y pegar: una
      marca cada LITROS (un paso redondo con las marcas a 3 mm o más si no se indica) y
      los centímetros en el otro borde</source>
        <extracomment>Part of the help: the command &quot;varilla&quot; (the dipstick&apos;s scale). Keep the command, the options, &quot;.pdf&quot; and the indentation as they are; L, D, DEPÓSITO, LITROS and FICHERO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  varilla -l L -d D [DEPOSITUA] [--cada LITROAK] -o FITXATEGIA.pdf
      hagaxkaren eskala benetako tamainan, A4 zerrendatan, moztu eta itsasteko: marka
      bat LITROAK bakoitzeko (urrats biribil bat, markak 3 mm-ra edo gehiagora,
      adierazten ez bada) eta zentimetroak beste ertzean</translation>
    </message>
    <message>
        <source>argumento de más «%1» (nivel-deposito --help)</source>
        <extracomment>%1 is an argument the command does not take, as the user typed it.</extracomment>
        <translation>soberako argumentua «%1» (nivel-deposito --help)</translation>
    </message>
    <message>
        <source>la altura del líquido en centímetros, un número de 0 a %1</source>
        <extracomment>What -a (--altura) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the highest height the dipstick reads.</extracomment>
        <translation>likidoaren altuera zentimetrotan, 0 eta %1 arteko zenbaki bat</translation>
    </message>
    <message>
        <source>un volumen en litros de 0 a %1, lo más que el depósito mide</source>
        <extracomment>What -v (--volumen) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the most litres the dipstick reads.</extracomment>
        <translation>bolumen bat litrotan, 0 eta %1 artean (deposituak neurtzen duen gehiena)</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <extracomment>The result of the command &quot;altura&quot;: %1 is a height to the hundredth, and cm the symbol of the unit, centimetres.</extracomment>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the reason, such as &quot;no queda espacio en el disco&quot; (context Reasons) or &quot;es una carpeta&quot; (context Output).</extracomment>
        <translation>ezin da «%1» idatzi: %2</translation>
    </message>
    <message>
        <source>%1 «%2» no es un nombre válido en la codificación del sistema: elija un nombre con letras de ella</source>
        <extracomment>%1 is the option -o (--salida), %2 the file&apos;s name as typed, with a character the system&apos;s encoding has no letter for.</extracomment>
        <translation>%1 aukeraren «%2» izena ez da baliozkoa sistemaren kodeketan: aukeratu kodeketa horretako letrak dituen izen bat</translation>
    </message>
    <message>
        <source>la tabla tendría %1 filas y no puede pasar de %2: aumente %3 o reduzca %4</source>
        <extracomment>%1 is the rows the table would have, more than %2; %3 is the option -p (--paso) and %4 the option -d (--diametro).</extracomment>
        <translation>taulak %1 errenkada izango lituzke, eta ezin ditu %2 gainditu: handitu %3 edo txikitu %4</translation>
    </message>
    <message>
        <source>no se pudo componer la tabla para imprimir</source>
        <extracomment>Why the table&apos;s file was not written: the printable table could not be made.</extracomment>
        <translation>ezin izan da inprimatzeko taula osatu</translation>
    </message>
    <message>
        <source>los litros entre dos marcas, un número mayor que 0</source>
        <extracomment>What --cada takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options): the litres between two marks of the dipstick.</extracomment>
        <translation>bi marken arteko litroak, 0 baino handiagoa den zenbaki bat</translation>
    </message>
    <message>
        <source>%1 %2 daría más de %3 marcas en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %3 is the most marks a dipstick takes.</extracomment>
        <translation>%1 %2 erabilita, hagaxkak %3 marka baino gehiago izango lituzke, eta 2 eta %3 artean izan behar dute</translation>
    </message>
    <message>
        <source>%1 %2 daría una marca en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %3 is the most marks a dipstick takes.</extracomment>
        <translation>%1 %2 erabilita, hagaxkak marka bakarra izango luke, eta 2 eta %3 artean izan behar dute</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 daría %n marcas en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %n is the marks it would give, fewer than two (one has a message of its own); %3 is the most marks a dipstick takes.</extracomment>
        <translation>
            <numerusform>%1 %2 erabilita, hagaxkak %n marka izango luke, eta 2 eta %3 artean izan behar dute</numerusform>
            <numerusform>%1 %2 erabilita, hagaxkak %n marka izango lituzke, eta 2 eta %3 artean izan behar dute</numerusform>
        </translation>
    </message>
    <message>
        <source>con %1 %2 dos marcas quedarían a %3 mm, y no se distinguirían impresas: el paso debe dejarlas a 1 mm o más (sin %1, a 3 mm)</source>
        <extracomment>%1 %2 are the option --cada and its value; %3 is a distance in millimetres (mm).</extracomment>
        <translation>%1 %2 erabilita, bi marka elkarrengandik %3 mm-ra geratuko lirateke, eta inprimatuta ezin lirateke bereizi: urratsak 1 mm-ra edo gehiagora utzi behar ditu (%1 gabe, 3 mm-ra)</translation>
    </message>
    <message>
        <source>la varilla se escribe en PDF: indique %1 FICHERO.pdf</source>
        <extracomment>%1 is the option -o (--salida); FICHERO is the placeholder of the help&apos;s lines.</extracomment>
        <translation>hagaxka PDF formatuan idazten da: adierazi %1 FITXATEGIA.pdf</translation>
    </message>
    <message>
        <source>no se pudo componer la varilla para imprimir</source>
        <extracomment>Why the dipstick&apos;s file was not written: its pages could not be made.</extracomment>
        <translation>ezin izan da inprimatzeko hagaxka osatu</translation>
    </message>
    <message>
        <source>la orden tabla abre la ventana «Tabla de aforo» y no toma opciones: el depósito se escribe en ella, no «%1»</source>
        <extracomment>&quot;tabla&quot; is the command, typed as is; «Tabla de aforo» the window&apos;s title; %1 is what the user typed after the command.</extracomment>
        <translation>tabla aginduak «Edukiera-taula» leihoa irekitzen du eta ez du aukerarik hartzen: deposituaren datuak leihoan idazten dira, ez «%1»</translation>
    </message>
    <message>
        <source>%1 debe ser un fichero que termine en .csv, en .pdf o en .xlsx, no «%2»</source>
        <extracomment>%1 is the option -o (--salida), %2 the file&apos;s name as typed.</extracomment>
        <translation>%1 aukerak .csv, .pdf edo .xlsx amaiera duen fitxategi bat behar du, ez «%2»</translation>
    </message>
    <message>
        <source>no se pudo componer la hoja de cálculo</source>
        <extracomment>Why the table&apos;s file was not written: the spreadsheet could not be made.</extracomment>
        <translation>ezin izan da kalkulu-orria osatu</translation>
    </message>
    <message>
        <source>  aforo -l L -d D [DEPÓSITO] [-p PASO] [-o FICHERO]
      la tabla de aforo: los litros y el porcentaje de la capacidad a cada PASO cm de
      altura (1 cm si no se indica), hasta lo más alto que marca la varilla; en CSV por
      la salida estándar, o en FICHERO, que termina en .csv (CSV), en .pdf (tabla para
      imprimir, con su curva) o en .xlsx (hoja de cálculo, con su curva)</source>
        <extracomment>Part of the help: the command &quot;aforo&quot;. Keep the command, the options, the file suffixes and the indentation as they are; L, D, DEPÓSITO, PASO and FICHERO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  aforo -l L -d D [DEPOSITUA] [-p URRATSA] [-o FITXATEGIA]
      edukiera-taula: litroak eta edukieraren ehunekoa altuerako URRATSA cm bakoitzean
      (1 cm, adierazten ez bada), hagaxkak markatzen duen goreneraino; CSV formatuan
      irteera estandarretik, edo FITXATEGIA fitxategian, .csv (CSV), .pdf (inprimatzeko
      taula, bere kurbarekin) edo .xlsx (kalkulu-orria, bere kurbarekin) amaiera duena</translation>
    </message>
    <message>
        <source>%1 litros no llegan al cero de la varilla: con el depósito inclinado, en el cero ya hay %2 litros, y menos no se puede leer</source>
        <extracomment>%1 the litres asked for (with -v), %2 those the tank holds when the dipstick reads 0.</extracomment>
        <translation>%1 litro ez dira hagaxkaren zerora iristen: depositua okertuta dagoenez, zeroan %2 litro daude jada, eta gutxiago ezin da irakurri</translation>
    </message>
    <message>
        <source>la varilla de este depósito lee %1 cm: no caben dos marcas a 3 mm o más (con %2, a 1 mm o más)</source>
        <extracomment>%1 is how long the dipstick reads, in centimetres; %2 the option --cada.</extracomment>
        <translation>deposito honen hagaxkak %1 cm irakurtzen ditu: ez dago lekurik 3 mm edo gehiagora dauden bi markentzat (%2 erabilita, 1 mm edo gehiagora)</translation>
    </message>
    <message>
        <source>falta la opción %1: el fichero CSV de las medidas, con las columnas litros y altura_cm</source>
        <extracomment>%1 is the option -m (--medidas); litros and altura_cm are the columns&apos; names.</extracomment>
        <translation>%1 aukera falta da: neurketen CSV fitxategia, litros eta altura_cm zutabeekin</translation>
    </message>
    <message>
        <source>las medidas de «%1» no valen: %2</source>
        <extracomment>%1 is the measurements&apos; file, %2 why it was refused.</extracomment>
        <translation>«%1» fitxategiko neurketak ez dira baliozkoak: %2</translation>
    </message>
    <message>
        <source>no se puede leer «%1»: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the reason it could not be read.</extracomment>
        <translation>ezin da «%1» irakurri: %2</translation>
    </message>
    <message>
        <source>falta la orden (volumen, aforo, altura, varilla o calibrar) antes de «%1»</source>
        <extracomment>%1 is what the user typed first, an option; the names of the commands stay as they are.</extracomment>
        <translation>agindua falta da (volumen, aforo, altura, varilla edo calibrar) «%1» aurretik</translation>
    </message>
    <message>
        <source>orden desconocida «%1»: las órdenes son volumen, aforo, altura, varilla y calibrar (nivel-deposito --help)</source>
        <extracomment>%1 is what the user typed as a command; the names of the commands stay as they are.</extracomment>
        <translation>agindu ezezaguna «%1»: aginduak volumen, aforo, altura, varilla eta calibrar dira (nivel-deposito --help)</translation>
    </message>
    <message>
        <source>Estado de salida: 0 si la orden se cumplió; 2 si los argumentos no valen (no se escribe
nada); 1 si la salida no pudo completarse (un fichero queda como estaba) o si calibrar
no halló el depósito.</source>
        <extracomment>The help&apos;s last part: the program&apos;s exit statuses 0, 2 and 1. Keep the lines within 90 columns.</extracomment>
        <translation>Irteera-egoera: 0 agindua bete bada; 2 argumentuak baliozkoak ez badira (ez da ezer
idazten); 1 irteera osatu ezin izan bada (fitxategia lehen zegoen bezala geratzen da) edo
calibrar aginduak depositua aurkitu ez badu.</translation>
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
        <translation>  calibrar -m CSV [DEPOSITUA] [--inicial] [-o FITXATEGIA]
      deposituaren eman gabeko neurriak aurkitzen ditu ur-kalibrazio batetik: CSV
      fitxategiak lerro bat du gehitze bakoitzeko, kontagailuaren litroak eta irakurritako
      altuera litros eta altura_cm zutabeetan dituela; irteera estandarrean, depositua
      beste aginduen aukera gisa idazten du, eta errore-irteeran, irakurtzeko, neurri
      bakoitza bere ziurgabetasunarekin eta hondarrak; -o aukerak aurkitutako
      deposituaren taula gordetzen du</translation>
    </message>
    <message>
        <source>%1 «%2» es el fichero de las medidas (%3): la tabla lo sustituiría; elija otro</source>
        <extracomment>%1 is the option -o (--salida), %2 the file&apos;s name; %3 the option -m (--medidas).</extracomment>
        <translation>%1 «%2» neurketen fitxategia da (%3): taulak ordeztuko luke; aukeratu beste bat</translation>
    </message>
</context>
<context>
    <name>DipstickPages</name>
    <message>
        <source>Varilla</source>
        <translation>Hagaxka</translation>
    </message>
    <message>
        <source>Varilla de aforo</source>
        <translation>Hagaxka graduatua</translation>
    </message>
    <message>
        <source>tira %1 de %2, de %3 a %4 cm</source>
        <translation>%1/%2 zerrenda, %3 cm-tik %4 cm-ra</translation>
    </message>
    <message numerus="yes">
        <source>Una marca cada %1 litros.</source>
        <extracomment>%1 is the step in litres, written as on the marks: the singular form is for a step of exactly 1, the plural for any other (2, 2.5, 0.5).</extracomment>
        <translation>
            <numerusform>Marka bat %1 litro bakoitzeko.</numerusform>
            <numerusform>Marka bat %1 litro bakoitzeko.</numerusform>
        </translation>
    </message>
    <message>
        <source>El cero es el fondo del depósito en la varilla.</source>
        <translation>Hagaxkaren zeroa deposituaren hondoa da.</translation>
    </message>
    <message>
        <source>En el cero el depósito ya tiene %1 litros: está inclinado y la varilla no llega a lo más bajo.</source>
        <translation>Zeroan deposituak %1 litro ditu jada: makurtuta dago eta hagaxka ez da punturik baxueneraino iristen.</translation>
    </message>
    <message>
        <source>Recorte cada tira por su borde y pegue cada una sobre la anterior, con su borde ▼ en la línea ▲ de la misma unión.</source>
        <translation>Moztu zerrenda bakoitza bere ertzetik eta itsatsi bakoitza aurrekoaren gainean, bere ▼ ertza lotura bereko ▲ lerroaren gainean dagoela.</translation>
    </message>
    <message>
        <source>%1 litros</source>
        <translation>%1 litro</translation>
    </message>
    <message>
        <source>Imprima a tamaño real (100 %, sin ajustar a la página); la barra debe medir 10 cm</source>
        <translation>Inprimatu benetako tamainan (% 100, orrira doitu gabe); barrak 10 cm neurtu behar ditu</translation>
    </message>
    <message>
        <source>capacidad %1 litros</source>
        <translation>edukiera %1 litro</translation>
    </message>
</context>
<context>
    <name>DipstickPrinting</name>
    <message>
        <source>imprima a tamaño real (100 %, sin ajustar a la página): la barra debe medir 10 cm</source>
        <translation>inprimatu benetako tamainan (% 100, orrira doitu gabe): barrak 10 cm neurtu behar ditu</translation>
    </message>
    <message>
        <source>Vista previa de la varilla: %1</source>
        <extracomment>%1 says to print at true size and check the bar.</extracomment>
        <translation>Hagaxkaren aurrebista: %1</translation>
    </message>
    <message>
        <source>Imprimir la varilla: %1</source>
        <extracomment>%1 says to print at true size and check the bar.</extracomment>
        <translation>Inprimatu hagaxka: %1</translation>
    </message>
</context>
<context>
    <name>FormReading</name>
    <message>
        <source>«%1» puede ser %2 o %3: escriba uno de los dos.</source>
        <translation>«%1» %2 edo %3 izan daiteke: idatzi bietako bat.</translation>
    </message>
    <message>
        <source>Falta %1.</source>
        <translation>Falta da: %1.</translation>
    </message>
    <message>
        <source>Debe ser %1.</source>
        <translation>Hau izan behar du: %1.</translation>
    </message>
    <message>
        <source>la profundidad en centímetros, de más de 0 hasta el radio, %1</source>
        <translation>sakonera zentimetrotan, 0 baino handiagoa eta gehienez erradioa, %1</translation>
    </message>
    <message>
        <source>la profundidad en centímetros, un número mayor que 0</source>
        <translation>sakonera zentimetrotan, 0 baino handiagoa den zenbaki bat</translation>
    </message>
    <message>
        <source>un número de 0 a %1, la longitud en metros</source>
        <translation>0 eta %1 arteko zenbaki bat, luzera metrotan</translation>
    </message>
    <message>
        <source>un número de 0 a la longitud, en metros</source>
        <translation>0 eta luzeraren arteko zenbaki bat, metrotan</translation>
    </message>
    <message>
        <source>Sin longitud y con fondos planos el depósito no guarda nada.</source>
        <translation>Luzerarik gabe eta hondo lauekin, deposituak ez du ezer hartzen.</translation>
    </message>
    <message>
        <source>El depósito pasa de mil billones de litros, más de lo que se calcula al céntimo.</source>
        <translation>Deposituak mila bilioi litro baino gehiago hartzen ditu, ehunenetaraino kalkula daitekeena baino gehiago.</translation>
    </message>
    <message>
        <source>La tabla tendría %1 filas, y no puede pasar de %2: aumente el paso o reduzca el diámetro.</source>
        <translation>Taulak %1 errenkada izango lituzke, eta ezin ditu %2 gainditu: handitu urratsa edo txikitu diametroa.</translation>
    </message>
    <message>
        <source>la longitud en metros, de 0 en adelante</source>
        <translation>luzera metrotan, 0 edo handiagoa</translation>
    </message>
    <message>
        <source>el diámetro interior en centímetros, mayor que 0</source>
        <translation>barne-diametroa zentimetrotan, 0 baino handiagoa</translation>
    </message>
    <message>
        <source>el paso en centímetros, de %1 en adelante</source>
        <translation>urratsa zentimetrotan, %1 edo handiagoa</translation>
    </message>
    <message>
        <source>un número de -%1 a %1 (%)</source>
        <extracomment>%1 is the steepest slope, 10.</extracomment>
        <translation>-%1 eta %1 arteko zenbaki bat (%)</translation>
    </message>
    <message>
        <source>Las alturas se leen al centésimo de centímetro: escriba %1 o %2.</source>
        <extracomment>%1 and %2 are the hundredths of a centimetre below and above the step typed.</extracomment>
        <translation>Altuerak zentimetroaren ehunenera irakurtzen dira: idatzi %1 edo %2.</translation>
    </message>
</context>
<context>
    <name>GeometryWords</name>
    <message>
        <source>Volumen de un depósito de agua</source>
        <translation>Ur-depositu baten bolumena</translation>
    </message>
    <message>
        <source>L = longitud depósito</source>
        <translation>L = deposituaren luzera</translation>
    </message>
    <message>
        <source>V = S × L × 1000 litros</source>
        <translation>V = S × L × 1000 litro</translation>
    </message>
</context>
<context>
    <name>Heads</name>
    <message>
        <source>semiesféricos</source>
        <translation>erdiesferikoak</translation>
    </message>
    <message>
        <source>planos</source>
        <translation>lauak</translation>
    </message>
    <message>
        <source>elípticos</source>
        <translation>eliptikoak</translation>
    </message>
    <message>
        <source>cónicos</source>
        <translation>konikoak</translation>
    </message>
    <message>
        <source>en casquete</source>
        <translation>kasketa-formakoak</translation>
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
        <translation>mutur erdiesferikoekin</translation>
    </message>
    <message>
        <source>con fondos planos</source>
        <translation>hondo lauekin</translation>
    </message>
    <message>
        <source>con fondos elípticos de %1 cm de profundidad</source>
        <translation>%1 cm-ko sakonera duten hondo eliptikoekin</translation>
    </message>
    <message>
        <source>con fondos cónicos de %1 cm de profundidad</source>
        <translation>%1 cm-ko sakonera duten hondo konikoekin</translation>
    </message>
    <message>
        <source>con fondos en casquete esférico de %1 cm de profundidad</source>
        <translation>%1 cm-ko sakonera duten kasketa esferiko formako hondoekin</translation>
    </message>
    <message>
        <source>con fondos Klöpper (DIN 28011) de %1 cm de profundidad</source>
        <translation>%1 cm-ko sakonera duten Klöpper (DIN 28011) hondoekin</translation>
    </message>
    <message>
        <source>con fondos Korbbogen (DIN 28013) de %1 cm de profundidad</source>
        <translation>%1 cm-ko sakonera duten Korbbogen (DIN 28013) hondoekin</translation>
    </message>
    <message>
        <source>con fondos ASME de %1 cm de profundidad</source>
        <translation>%1 cm-ko sakonera duten ASME hondoekin</translation>
    </message>
    <message>
        <source>Semiesféricos</source>
        <translation>Erdiesferikoak</translation>
    </message>
    <message>
        <source>Planos</source>
        <translation>Lauak</translation>
    </message>
    <message>
        <source>Elípticos</source>
        <translation>Eliptikoak</translation>
    </message>
    <message>
        <source>Cónicos</source>
        <translation>Konikoak</translation>
    </message>
    <message>
        <source>Casquete esférico</source>
        <translation>Kasketa esferikoa</translation>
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
        <translation>Aukerak (zenbakiak puntuarekin edo sistemaren bereizle hamartarrarekin):</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>The name of a value in the help: a length.</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>longitud del cilindro entre los fondos, en metros (0: una esfera)</source>
        <translation>zilindroaren luzera hondoen artean, metrotan (0: esfera bat)</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>The name of a value in the help: a diameter.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>diámetro interior, en centímetros</source>
        <translation>barne-diametroa, zentimetrotan</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>The name of a value in the help: a height.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>altura que marca la varilla, en centímetros</source>
        <translation>hagaxkak markatzen duen altuera, zentimetrotan</translation>
    </message>
    <message>
        <source>DEPÓSITO (semiesférico y sin inclinación si no se indica):</source>
        <extracomment>DEPÓSITO is the placeholder of the commands&apos; lines.</extracomment>
        <translation>DEPOSITUA (erdiesferikoa eta maldarik gabea, adierazten ez bada):</translation>
    </message>
    <message>
        <source>TIPO</source>
        <extracomment>The name of a value in the help: a kind of heads.</extracomment>
        <translation>MOTA</translation>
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
        <translation>hagaxka non dagoen, metrotan ezkerreko hondotik, zilindroaren hondoaren gainean (erdian, adierazten ez bada)</translation>
    </message>
    <message>
        <source>Opciones de las órdenes:</source>
        <translation>Aginduen aukerak:</translation>
    </message>
    <message>
        <source>PASO</source>
        <extracomment>The name of a value in the help: a step.</extracomment>
        <translation>URRATSA</translation>
    </message>
    <message>
        <source>paso de la tabla, en centímetros</source>
        <translation>taularen urratsa, zentimetrotan</translation>
    </message>
    <message>
        <source>FICHERO</source>
        <extracomment>The name of a value in the help: a file.</extracomment>
        <translation>FITXATEGIA</translation>
    </message>
    <message>
        <source>LITROS</source>
        <extracomment>The name of a value in the help: litres.</extracomment>
        <translation>LITROAK</translation>
    </message>
    <message>
        <source>volumen en litros</source>
        <translation>bolumena litrotan</translation>
    </message>
    <message>
        <source>litros entre dos marcas de la varilla</source>
        <translation>hagaxkaren bi marken arteko litroak</translation>
    </message>
    <message>
        <source>muestra esta ayuda</source>
        <translation>laguntza hau erakusten du</translation>
    </message>
    <message>
        <source>muestra la versión</source>
        <translation>bertsioa erakusten du</translation>
    </message>
    <message>
        <source>inclinación en tanto por ciento, de -%1 a %1: con P positivo el fondo izquierdo es el más bajo</source>
        <extracomment>%1 is the steepest slope, 10; P is the name of the value, as translated.</extracomment>
        <translation>malda ehunekotan, -%1etik %1era: P positiboa bada, ezkerreko hondoa da baxuena</translation>
    </message>
    <message>
        <source>forma de los fondos: %1</source>
        <extracomment>%1 lists the words the option takes, typed as they are.</extracomment>
        <translation>hondoen forma: %1</translation>
    </message>
    <message>
        <source>profundidad de cada fondo, en centímetros: obligatoria en %1, opcional en %2</source>
        <extracomment>%1 lists the heads that need a depth, %2 those that take one if given, as &quot;conico y casquete (hasta D/2)&quot; and &quot;eliptico (D/4 si no se da)&quot;.</extracomment>
        <translation>hondo bakoitzaren sakonera, zentimetrotan: derrigorrezkoa %1 hondoetan, aukerakoa %2 hondoetan</translation>
    </message>
    <message>
        <source>%1 o %2</source>
        <extracomment>How the last of a list of choices joins the others: &quot;a, b o c&quot;.</extracomment>
        <translation>%1 edo %2</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <extracomment>How the last of a list joins the others: &quot;a, b y c&quot;.</extracomment>
        <translation>%1 eta %2</translation>
    </message>
    <message>
        <source>%1 (hasta %2)</source>
        <translation>%1 (gehienez %2)</translation>
    </message>
    <message>
        <source>%1 (%2 si no se da)</source>
        <extracomment>A head whose depth is %2 (&quot;D/4&quot;) unless one is given.</extracomment>
        <translation>%1 (bestela, %2)</translation>
    </message>
    <message>
        <source>fichero de la tabla, .csv, .pdf o .xlsx</source>
        <translation>taularen fitxategia, .csv, .pdf edo .xlsx</translation>
    </message>
    <message>
        <source>fichero de la calibración, con las columnas litros y altura_cm</source>
        <translation>kalibrazioaren fitxategia, litros eta altura_cm zutabeekin</translation>
    </message>
    <message>
        <source>CSV</source>
        <extracomment>The name of a value in the help: a CSV file.</extracomment>
        <translation>CSV</translation>
    </message>
    <message>
        <source>halla también los litros que ya había en el depósito antes de la primera medida</source>
        <translation>lehen neurketaren aurretik deposituan zeuden litroak ere aurkitzen ditu</translation>
    </message>
</context>
<context>
    <name>Identity</name>
    <message>
        <source>Simulaciones de Tecnología Industrial</source>
        <translation>Industria Teknologiako simulazioak</translation>
    </message>
    <message>
        <source>Serie Diseño y control</source>
        <translation>«Diseinua eta kontrola» saila</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancelar</source>
        <translation>Utzi</translation>
    </message>
</context>
<context>
    <name>MeasurementFile</name>
    <message>
        <source>pasa de %1 KiB, y unas medidas de calibración caben en mucho menos: no parece un fichero de medidas</source>
        <extracomment>Why the measurements&apos; file is refused; %1 is the most kibibytes it may have (1024).</extracomment>
        <translation>%1 KiB baino handiagoa da, eta kalibrazio-neurketak askoz gutxiagoan sartzen dira: ez dirudi neurketa-fitxategia denik</translation>
    </message>
    <message>
        <source>no hay permiso para leerlo</source>
        <extracomment>Why the measurements&apos; file could not be read.</extracomment>
        <translation>ez dago irakurtzeko baimenik</translation>
    </message>
    <message>
        <source>no es un fichero de texto: guarde las medidas como CSV desde la hoja de cálculo</source>
        <translation>ez da testu-fitxategia: gorde neurketak CSV formatuan kalkulu-orritik</translation>
    </message>
    <message>
        <source>la línea %1 pasa de %2 caracteres: no parece un fichero de medidas</source>
        <extracomment>%1 is a line of the file; %2 the most characters a line may have.</extracomment>
        <translation>%1. lerroak %2 karaktere baino gehiago ditu: ez dirudi neurketa-fitxategia denik</translation>
    </message>
    <message>
        <source>falta la columna «%1»: la primera línea debe nombrar las columnas, entre ellas %2 y %3</source>
        <extracomment>%1 is the column missing (litros or altura_cm), typed as is; %2 and %3 the two columns&apos; names, typed as they are.</extracomment>
        <translation>«%1» zutabea falta da: lehen lerroak zutabeak izendatu behar ditu, haien artean %2 eta %3</translation>
    </message>
    <message>
        <source>la línea %1 no tiene valor en la columna %2</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name (litros or altura_cm).</extracomment>
        <translation>%1. lerroak ez du baliorik %2 zutabean</translation>
    </message>
    <message>
        <source>los litros de la línea %1 (%2) no suben sobre los de la anterior: cada línea es el total del contador tras una adición</source>
        <extracomment>%1 is a line of the file, %2 its litres; the meter&apos;s total rises with each addition.</extracomment>
        <translation>%1. lerroko litroak (%2) ez dira aurreko lerrokoak baino gehiago: lerro bakoitza gehitze baten ondorengo kontagailuaren guztizkoa da</translation>
    </message>
    <message>
        <source>la altura de la línea %1 (%2 cm) baja respecto a la anterior, aunque se añadió líquido: revise la lectura</source>
        <extracomment>%1 is a line of the file, %2 its reading in centimetres.</extracomment>
        <translation>%1. lerroko altuera (%2 cm) aurrekoa baino txikiagoa da, likidoa gehitu den arren: berrikusi irakurketa</translation>
    </message>
    <message>
        <source>el número de la línea %1, columna %2, no puede ser negativo: «%3»</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name, %3 the number there.</extracomment>
        <translation>%1. lerroko %2 zutabeko zenbakiak ezin du negatiboa izan: «%3»</translation>
    </message>
    <message>
        <source>la línea %1 pasa de %2 medidas, más de las que un ajuste toma: quite las que sobren</source>
        <extracomment>%1 is a line of the file; %2 the most measurements a calibration takes.</extracomment>
        <translation>%1. lerroak %2 neurketa gainditzen ditu, doikuntza batek hartzen dituenak baino gehiago: kendu soberan daudenak</translation>
    </message>
    <message>
        <source>el valor de la línea %1, columna %2, debe ser un número decimal sin exponente ni separador de miles, como %4, no «%3»</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name, %3 what the cell holds; %4 is a decimal number written with the locale&apos;s separator.</extracomment>
        <translation>%1. lerroko %2 zutabeko balioak zenbaki hamartar bat izan behar du, berretzailerik eta milakoen bereizlerik gabe (adibidez, %4), ez «%3»</translation>
    </message>
    <message>
        <source>no es un fichero corriente: en la ventana, las medidas se abren de un fichero o se pegan</source>
        <extracomment>Why a file of measurements is not opened in the window: it is a FIFO, a device or a socket.</extracomment>
        <translation>ez da ohiko fitxategi bat: leihoan, neurketak fitxategi batetik irekitzen dira edo itsatsi egiten dira</translation>
    </message>
    <message>
        <source>la línea %1 tiene más celdas que la primera: si sus números llevan coma decimal, separe las celdas con punto y coma</source>
        <extracomment>%1 is a line of the file.</extracomment>
        <translation>%1. lerroak lehenengoak baino gelaxka gehiago ditu: zenbakiek koma hamartarra badute, bereizi gelaxkak puntu eta komaz</translation>
    </message>
    <message>
        <source>el número de la línea %1, columna %2, es demasiado grande para un depósito: «%3»</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name, %3 the number there.</extracomment>
        <translation>%1. lerroko %2 zutabeko zenbakia handiegia da depositu batentzat: «%3»</translation>
    </message>
</context>
<context>
    <name>NotebookAccessible</name>
    <message>
        <source>Pestañas</source>
        <translation>Fitxak</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>falta la opción %1: %2</source>
        <extracomment>%1 is an option, such as &quot;-l (--longitud)&quot;; %2 what it takes, such as &quot;la longitud en metros, un número no menor que 0&quot; (contexts CommandLine and TankOptions).</extracomment>
        <translation>%1 aukera falta da: %2</translation>
    </message>
    <message>
        <source>%1 «%2» puede ser %3 o %4: escriba %3 o %4</source>
        <extracomment>%1 is an option, %2 the number typed with a full stop between digits (&quot;2.000&quot;), which reads as the decimal %3 (&quot;2&quot;) or as the thousands %4 (&quot;2000&quot;).</extracomment>
        <translation>%1 aukeraren «%2» balioa %3 edo %4 izan daiteke: idatzi %3 edo %4</translation>
    </message>
    <message>
        <source>%1 debe ser %2, no «%3»</source>
        <extracomment>%1 is an option, such as &quot;-l (--longitud)&quot;; %2 what it takes, such as &quot;la longitud en metros, un número no menor que 0&quot; (contexts CommandLine and TankOptions); %3 the value typed.</extracomment>
        <translation>%1 aukerak %2 behar du, ez «%3»</translation>
    </message>
    <message>
        <source>opción desconocida «%1»: ¿quería decir «-%2 %3»? Deje un espacio entre la opción y su valor</source>
        <extracomment>%1 is what the user typed, such as &quot;-l1&quot;; &quot;-%2 %3&quot; the same with a space, such as &quot;-l 1&quot;.</extracomment>
        <translation>aukera ezezaguna «%1»: «-%2 %3» esan nahi zenuen? Utzi zuriune bat aukeraren eta haren balioaren artean</translation>
    </message>
    <message>
        <source>opción desconocida «%1» (nivel-deposito --help)</source>
        <extracomment>%1 is the option as the user typed it.</extracomment>
        <translation>aukera ezezaguna «%1» (nivel-deposito --help)</translation>
    </message>
    <message>
        <source>falta el valor de la opción %1</source>
        <extracomment>%1 is an option, such as &quot;-l (--longitud)&quot;.</extracomment>
        <translation>%1 aukeraren balioa falta da</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>es una carpeta</source>
        <extracomment>Why a file cannot be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a folder&apos;s.</extracomment>
        <translation>karpeta bat da</translation>
    </message>
    <message>
        <source>es un dispositivo de bloques, no un fichero</source>
        <extracomment>Why a file cannot be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a block device&apos;s, such as a disk&apos;s.</extracomment>
        <translation>bloke-gailu bat da, ez fitxategi bat</translation>
    </message>
    <message>
        <source>es un socket, no un fichero</source>
        <extracomment>Why a file cannot be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a socket&apos;s, a point of communication between programs.</extracomment>
        <translation>socket bat da, ez fitxategi bat</translation>
    </message>
    <message>
        <source>%1 no es una carpeta</source>
        <extracomment>Why a file cannot be written: %1 is the path of the folder the file should be in.</extracomment>
        <translation>%1 ez da karpeta bat</translation>
    </message>
    <message>
        <source>no existe la carpeta %1</source>
        <extracomment>Why a file cannot be written: %1 is the path of the folder the file should be in.</extracomment>
        <translation>%1 karpeta ez da existitzen</translation>
    </message>
    <message>
        <source>es una FIFO y ningún programa está leyendo de ella</source>
        <translation>FIFO bat da, eta ez dago bertatik irakurtzen ari den programarik</translation>
    </message>
</context>
<context>
    <name>PlatformCheck</name>
    <message>
        <source>nivel-deposito: no hay pantalla (DISPLAY no está definida o no responde); ábralo desde una sesión de escritorio o con xvfb-run
</source>
        <translation>nivel-deposito: ez dago pantailarik (DISPLAY ez dago definituta edo ez du erantzuten); ireki mahaigaineko saio batetik edo xvfb-run erabiliz
</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>error desconocido</source>
        <translation>errore ezezaguna</translation>
    </message>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>ez da lekurik geratzen diskoan</translation>
    </message>
    <message>
        <source>se ha agotado la cuota de disco</source>
        <translation>diskoko kuota agortu da</translation>
    </message>
    <message>
        <source>el fichero sería demasiado grande</source>
        <translation>fitxategia handiegia izango litzateke</translation>
    </message>
    <message>
        <source>no hay permiso para escribir ahí</source>
        <translation>ez dago hor idazteko baimenik</translation>
    </message>
    <message>
        <source>la operación no está permitida</source>
        <translation>eragiketa ez dago baimenduta</translation>
    </message>
    <message>
        <source>el sistema de ficheros es de solo lectura</source>
        <translation>fitxategi-sistema irakurtzeko soilik da</translation>
    </message>
    <message>
        <source>error de entrada o salida del dispositivo</source>
        <translation>gailuaren sarrera- edo irteera-errorea</translation>
    </message>
    <message>
        <source>no existe la carpeta o el fichero</source>
        <translation>karpeta edo fitxategia ez da existitzen</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>bide-izenaren zati bat ez da karpeta bat</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <extracomment>Why a file could not be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a folder&apos;s.</extracomment>
        <translation>karpeta bat da</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>izena luzeegia da</translation>
    </message>
    <message>
        <source>hay demasiados enlaces simbólicos en la ruta</source>
        <translation>esteka sinboliko gehiegi daude bide-izenean</translation>
    </message>
    <message>
        <source>hay demasiados ficheros abiertos</source>
        <translation>fitxategi ireki gehiegi daude</translation>
    </message>
    <message>
        <source>no está abierta para escribir</source>
        <extracomment>Said of the standard output (la salida estándar, feminine), closed before the program began, after &quot;no se puede escribir en la salida estándar:&quot;.</extracomment>
        <translation>ez dago idazteko irekita</translation>
    </message>
    <message>
        <source>nadie lee al otro lado</source>
        <extracomment>Why a write failed: the program reading the pipe or FIFO has gone.</extracomment>
        <translation>inork ez du irakurtzen beste aldean</translation>
    </message>
    <message>
        <source>está ocupado</source>
        <extracomment>Why a file could not be written, after &quot;no se puede escribir «fichero»:&quot;: the file (el fichero, masculine) or the device is busy.</extracomment>
        <translation>lanpetuta dago</translation>
    </message>
    <message>
        <source>el dispositivo no existe</source>
        <extracomment>Why a file could not be written: the device the name leads to is not there.</extracomment>
        <translation>gailua ez da existitzen</translation>
    </message>
    <message>
        <source>no queda memoria</source>
        <translation>ez da memoriarik geratzen</translation>
    </message>
    <message>
        <source>no admite escritura</source>
        <extracomment>Why a file could not be written, after &quot;no se puede escribir «fichero»:&quot;: the file or the device takes no writing.</extracomment>
        <translation>ez du idazketarik onartzen</translation>
    </message>
    <message>
        <source>error del sistema %1 (%2)</source>
        <extracomment>%1 is the system&apos;s number for the error (errno), %2 the system&apos;s own text for it.</extracomment>
        <translation>sistema-errorea %1 (%2)</translation>
    </message>
</context>
<context>
    <name>SpinEditAccessible</name>
    <message>
        <source>Aumentar</source>
        <translation>Handitu</translation>
    </message>
    <message>
        <source>Disminuir</source>
        <translation>Txikitu</translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>Tabla de aforo</source>
        <extracomment>The name of the spreadsheet&apos;s sheet: at most 31 characters, without brackets, colons, asterisks, question marks or slashes.</extracomment>
        <translation>Edukiera-taula</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>no se puede escribir en la salida estándar: %1</source>
        <extracomment>%1 is the reason, such as &quot;no queda espacio en el disco&quot; (context Reasons).</extracomment>
        <translation>ezin da irteera estandarrean idatzi: %1</translation>
    </message>
</context>
<context>
    <name>StrappingChart</name>
    <message>
        <source>Volumen (millones de litros)</source>
        <translation>Bolumena (milioi litrotan)</translation>
    </message>
    <message>
        <source>Volumen (miles de millones de litros)</source>
        <translation>Bolumena (mila milioi litrotan)</translation>
    </message>
    <message>
        <source>Volumen (billones de litros)</source>
        <translation>Bolumena (bilioi litrotan)</translation>
    </message>
    <message>
        <source>Volumen (litros)</source>
        <translation>Bolumena (litrotan)</translation>
    </message>
    <message>
        <source>Altura del líquido (cm)</source>
        <translation>Likidoaren altuera (cm)</translation>
    </message>
    <message>
        <source>Lleno: %1 litros</source>
        <translation>Beteta: %1 litro</translation>
    </message>
    <message>
        <source>Lectura máxima: %1 litros</source>
        <translation>Gehieneko irakurketa: %1 litro</translation>
    </message>
    <message>
        <source>Media altura (%1 cm): %2 litros</source>
        <translation>Altuera erdia (%1 cm): %2 litro</translation>
    </message>
    <message>
        <source>%1 cm: %2 litros</source>
        <extracomment>Beside the reading marked in the table, on its curve: %1 its height, %2 its litres.</extracomment>
        <translation>%1 cm: %2 litro</translation>
    </message>
</context>
<context>
    <name>StrappingCurve</name>
    <message>
        <source>Curva de aforo</source>
        <translation>Edukiera-kurba</translation>
    </message>
    <message>
        <source>Marcada la altura de %1 cm, %2 litros</source>
        <translation>Markatutako altuera: %1 cm, %2 litro</translation>
    </message>
    <message numerus="yes">
        <source>Los círculos son las %n medidas de la calibración</source>
        <extracomment>Said of the curve when a calibration&apos;s readings are drawn on it; %n is how many.</extracomment>
        <translation>
            <numerusform>Zirkulua kalibrazioaren neurketa da</numerusform>
            <numerusform>Zirkuluak kalibrazioaren %n neurketak dira</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StrappingPages</name>
    <message>
        <source>Altura (cm)</source>
        <translation>Altuera (cm)</translation>
    </message>
    <message>
        <source>Litros</source>
        <translation>Litroak</translation>
    </message>
    <message>
        <source>Tabla de aforo</source>
        <translation>Edukiera-taula</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>%1/%2 orria</translation>
    </message>
</context>
<context>
    <name>StrappingPreview</name>
    <message>
        <source>Nivel depósito</source>
        <translation>Depositu-maila</translation>
    </message>
    <message>
        <source>no se pudo componer %1</source>
        <translation>ezin izan da %1 osatu</translation>
    </message>
    <message>
        <source>No se pudo guardar %1 en «%2»: %3.</source>
        <translation>Ezin izan da %1 gorde «%2» fitxategian: %3.</translation>
    </message>
    <message>
        <source>la tabla de aforo</source>
        <translation>edukiera-taula</translation>
    </message>
    <message>
        <source>Componiendo %1…</source>
        <extracomment>While a file is made, %1 what it holds (&quot;la tabla de aforo&quot;).</extracomment>
        <translation>%1 prestatzen…</translation>
    </message>
</context>
<context>
    <name>StrappingSheet</name>
    <message>
        <source>Depósito cilíndrico horizontal %1</source>
        <translation>Depositu zilindriko horizontala, %1</translation>
    </message>
    <message>
        <source>Longitud: %1 m</source>
        <translation>Luzera: %1 m</translation>
    </message>
    <message>
        <source>Diámetro: %1 cm</source>
        <translation>Diametroa: %1 cm</translation>
    </message>
    <message>
        <source>Inclinación: %1 %, medida a %2 m del fondo izquierdo</source>
        <translation>Malda: % %1, ezkerreko hondotik %2 m-ra neurtua</translation>
    </message>
    <message>
        <source>Capacidad: %1 litros</source>
        <translation>Edukiera: %1 litro</translation>
    </message>
    <message>
        <source>Alturas de %1 en %1 cm</source>
        <translation>Altuerak %1 cm-ko urratsez</translation>
    </message>
    <message>
        <source>Tabla de aforo: longitud %1 m, diámetro %2 cm</source>
        <translation>Edukiera-taula: luzera %1 m, diametroa %2 cm</translation>
    </message>
    <message>
        <source>Tabla de aforo: longitud %1 m, diámetro %2 cm, fondos %3</source>
        <translation>Edukiera-taula: luzera %1 m, diametroa %2 cm, hondoak %3</translation>
    </message>
    <message>
        <source>, inclinación %1 % medida a %2 m</source>
        <translation>, malda % %1, %2 m-ra neurtua</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Nivel depósito</source>
        <translation>Depositu-maila</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informazioa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Icono del programa</source>
        <translation>Programaren ikonoa</translation>
    </message>
    <message>
        <source>Memoria física disponible:</source>
        <translation>Memoria fisiko erabilgarria:</translation>
    </message>
    <message>
        <source>Memoria usada:</source>
        <translation>Erabilitako memoria:</translation>
    </message>
    <message>
        <source>Lo siento, no se encontró tu navegador</source>
        <translation>Barkatu, ez da zure nabigatzailea aurkitu</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The share of the memory in use, %1 a whole number: the language&apos;s own way with percent.</extracomment>
        <translation>% %1</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Desplazamiento horizontal</source>
        <translation>Korritze horizontala</translation>
    </message>
    <message>
        <source>Desplazamiento vertical</source>
        <translation>Korritze bertikala</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Volumen: %1 litros</source>
        <translation>Bolumena: %1 litro</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Orria: %1</translation>
    </message>
    <message>
        <source>Nivel depósito</source>
        <translation>Depositu-maila</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Orriak</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informazioa</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Irten</translation>
    </message>
    <message>
        <source>Tecnología de la Información</source>
        <translation>Informazioaren Teknologia</translation>
    </message>
    <message>
        <source>Diseño y control</source>
        <translation>Diseinua eta kontrola</translation>
    </message>
    <message>
        <source>Simulación </source>
        <translation>Simulazioa </translation>
    </message>
    <message>
        <source>LONGITUD</source>
        <translation>LUZERA</translation>
    </message>
    <message>
        <source>DIAMETRO</source>
        <translation>DIAMETROA</translation>
    </message>
    <message>
        <source>Diámetro interior (en cm)</source>
        <translation>Barne-diametroa (cm-tan)</translation>
    </message>
    <message>
        <source>Longitud  depósito (en m.)</source>
        <translation>Deposituaren luzera (m-tan)</translation>
    </message>
    <message>
        <source>ALTURA</source>
        <translation>ALTUERA</translation>
    </message>
    <message>
        <source>Altura del agua (en cm)</source>
        <translation>Uraren altuera (cm-tan)</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Altuera:</translation>
    </message>
    <message>
        <source>Diámetro:</source>
        <translation>Diametroa:</translation>
    </message>
    <message>
        <source>Longitud:</source>
        <translation>Luzera:</translation>
    </message>
    <message>
        <source>volumen depósito</source>
        <translation>depositu-bolumena</translation>
    </message>
    <message>
        <source>Longitud</source>
        <translation>Luzera</translation>
    </message>
    <message>
        <source>Diámetro</source>
        <translation>Diametroa</translation>
    </message>
    <message>
        <source>Altura</source>
        <translation>Altuera</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Bolumena</translation>
    </message>
    <message>
        <source>Nivel del depósito</source>
        <translation>Deposituaren maila</translation>
    </message>
    <message>
        <source>Escala de 0 a 100</source>
        <translation>0tik 100erako eskala</translation>
    </message>
    <message>
        <source>Longitud depósito (en m.)</source>
        <translation>Deposituaren luzera (m-tan)</translation>
    </message>
    <message>
        <source>Altura del líquido</source>
        <translation>Likidoaren altuera</translation>
    </message>
    <message>
        <source>Imagen del depósito</source>
        <translation>Deposituaren irudia</translation>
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
        <translation>Depositu zilindriko bat horizontalki jarrita dago.
Maila-hagaxka batekin likidoaren altuera neur
daiteke. Hauek dira datu finkoak:
D = deposituaren barne-diametroa,
L = deposituaren luzera,
H = likidoaren altuera,
S = azalera bustia.
Luzeraren eta diametroaren unitatea metroa da.
Bolumena litrotan kalkulatzen da.</translation>
    </message>
    <message>
        <source>Con esta ecuación se calcula
el casquete esférico correspondiente
a la parte llena de las dos semiesferas
adosadas al cilindro.

El volumen del depósito corresponde
a la suma del cilindro y el casquete
esférico.</source>
        <translation>Ekuazio honekin kalkulatzen da
zilindroari atxikitako bi
erdiesferen zati beteari
dagokion kasketa esferikoa.

Deposituaren bolumena
zilindroaren eta kasketa
esferikoaren batura da.</translation>
    </message>
    <message>
        <source>Diagrama: sección del depósito y fórmulas</source>
        <translation>Diagrama: deposituaren sekzioa eta formulak</translation>
    </message>
    <message>
        <source>Diagrama: casquete esférico y fórmula</source>
        <translation>Diagrama: kasketa esferikoa eta formula</translation>
    </message>
    <message>
        <source>Explicación del depósito</source>
        <translation>Deposituaren azalpena</translation>
    </message>
    <message>
        <source>Explicación del casquete esférico</source>
        <translation>Kasketa esferikoaren azalpena</translation>
    </message>
</context>
<context>
    <name>TablaAforo</name>
    <message>
        <source>Tabla de aforo</source>
        <translation>Edukiera-taula</translation>
    </message>
    <message>
        <source>Guardar &amp;CSV…</source>
        <translation>Gorde &amp;CSV…</translation>
    </message>
    <message>
        <source>Guardar la tabla en CSV</source>
        <translation>Gorde taula CSV formatuan</translation>
    </message>
    <message>
        <source>Tabla CSV (*.csv)</source>
        <translation>CSV taula (*.csv)</translation>
    </message>
    <message>
        <source>Guardar &amp;PDF…</source>
        <translation>Gorde &amp;PDF…</translation>
    </message>
    <message>
        <source>Guardar la tabla en PDF</source>
        <translation>Gorde taula PDF formatuan</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Varilla…</source>
        <translation>Ha&amp;gaxka…</translation>
    </message>
    <message>
        <source>Guardar la varilla en PDF</source>
        <translation>Gorde hagaxka PDF formatuan</translation>
    </message>
    <message>
        <source>La escala de la varilla a tamaño real, en PDF</source>
        <translation>Hagaxkaren eskala benetako tamainan, PDF formatuan</translation>
    </message>
    <message>
        <source>Vista p&amp;revia</source>
        <translation>&amp;Aurrebista</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Inprimatu…</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Kopiatu</translation>
    </message>
    <message>
        <source>Copia la tabla entera, para pegarla en una hoja de cálculo</source>
        <translation>Taula osoa kopiatzen du, kalkulu-orri batean itsasteko</translation>
    </message>
    <message>
        <source>C&amp;errar</source>
        <translation>I&amp;txi</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fitxategia</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editatu</translation>
    </message>
    <message>
        <source>Acciones</source>
        <translation>Ekintzak</translation>
    </message>
    <message>
        <source>El nombre del fichero debe terminar en %1: «%2».</source>
        <translation>Fitxategiaren izenak %1 amaiera izan behar du: «%2».</translation>
    </message>
    <message>
        <source>la tabla de aforo</source>
        <translation>edukiera-taula</translation>
    </message>
    <message>
        <source>la varilla</source>
        <translation>hagaxka</translation>
    </message>
    <message>
        <source>Vista previa de la tabla de aforo</source>
        <translation>Edukiera-taularen aurrebista</translation>
    </message>
    <message>
        <source>Imprimir la tabla de aforo</source>
        <translation>Inprimatu edukiera-taula</translation>
    </message>
    <message>
        <source>El dibujo, la tabla y la curva son los del último depósito válido: corrija el campo en rojo.</source>
        <translation>Marrazkia, taula eta kurba baliozko azken depositukoak dira: zuzendu eremu gorria.</translation>
    </message>
    <message>
        <source>tabla-de-aforo</source>
        <extracomment>The start of a file&apos;s name, before the tank&apos;s heads and sizes: no blanks, no accents.</extracomment>
        <translation>edukiera-taula</translation>
    </message>
    <message>
        <source>varilla</source>
        <extracomment>The start of a file&apos;s name, before the tank&apos;s heads and sizes: no blanks, no accents.</extracomment>
        <translation>hagaxka</translation>
    </message>
    <message>
        <source>Copiando la tabla…</source>
        <translation>Taula kopiatzen…</translation>
    </message>
    <message>
        <source>Guardar &amp;hoja de cálculo…</source>
        <translation>Gorde &amp;kalkulu-orri gisa…</translation>
    </message>
    <message>
        <source>Guardar la tabla en una hoja de cálculo</source>
        <translation>Gorde taula kalkulu-orri batean</translation>
    </message>
    <message>
        <source>Hoja de cálculo (*.xlsx)</source>
        <translation>Kalkulu-orria (*.xlsx)</translation>
    </message>
    <message>
        <source>La tabla y su curva para una hoja de cálculo, cada cifra un número</source>
        <translation>Taula eta bere kurba kalkulu-orri baterako, zifra bakoitza zenbaki bat</translation>
    </message>
    <message>
        <source>I&amp;mprimir la varilla…</source>
        <translation>Inprimatu &amp;hagaxka…</translation>
    </message>
    <message>
        <source>Vista previa de &amp;la varilla</source>
        <translation>Hagaxkaren aurre&amp;bista</translation>
    </message>
    <message>
        <source>Cali&amp;brar…</source>
        <translation>Ka&amp;libratu…</translation>
    </message>
    <message>
        <source>Halla las medidas del depósito a partir de las lecturas de un llenado con agua</source>
        <translation>Deposituaren neurriak aurkitzen ditu urarekin egindako betetze baten irakurketetatik</translation>
    </message>
</context>
<context>
    <name>TableFiles</name>
    <message numerus="yes">
        <source>Los círculos de la curva son las %n medidas de la calibración</source>
        <extracomment>Below the tank&apos;s figures on the printed table&apos;s first page; %n is how many readings of the calibration its curve shows as rings.</extracomment>
        <translation>
            <numerusform>Kurbako zirkulua kalibrazioaren neurketa da</numerusform>
            <numerusform>Kurbako zirkuluak kalibrazioaren %n neurketak dira</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TankForm</name>
    <message>
        <source>&amp;Longitud (m):</source>
        <translation>&amp;Luzera (m):</translation>
    </message>
    <message>
        <source>Longitud del cilindro entre los fondos, en metros: de 0 en adelante (0 con fondos semiesféricos es una esfera)</source>
        <translation>Zilindroaren luzera hondoen artean, metrotan: 0 edo handiagoa (0 eta hondo erdiesferikoekin, esfera bat da)</translation>
    </message>
    <message>
        <source>&amp;Diámetro (cm):</source>
        <translation>&amp;Diametroa (cm):</translation>
    </message>
    <message>
        <source>Diámetro interior, en centímetros: mayor que 0</source>
        <translation>Barne-diametroa, zentimetrotan: 0 baino handiagoa</translation>
    </message>
    <message>
        <source>Forma de los dos fondos del depósito</source>
        <translation>Deposituaren bi hondoen forma</translation>
    </message>
    <message>
        <source>&amp;Fondos:</source>
        <translation>&amp;Hondoak:</translation>
    </message>
    <message>
        <source>&amp;Profundidad del fondo (cm):</source>
        <translation>Hondoaren &amp;sakonera (cm):</translation>
    </message>
    <message>
        <source>Profundidad del fondo (cm)</source>
        <translation>Hondoaren sakonera (cm)</translation>
    </message>
    <message>
        <source>&amp;Inclinación (%):</source>
        <translation>&amp;Malda (%):</translation>
    </message>
    <message>
        <source>Inclinación (%)</source>
        <translation>Malda (%)</translation>
    </message>
    <message>
        <source>Punto de &amp;medida (m):</source>
        <translation>&amp;Neurketa-puntua (m):</translation>
    </message>
    <message>
        <source>Punto de medida (m)</source>
        <translation>Neurketa-puntua (m)</translation>
    </message>
    <message>
        <source>Dónde está la varilla, en metros desde el fondo izquierdo, de 0 a la longitud; vacío, en el medio</source>
        <translation>Hagaxka non dagoen, metrotan ezkerreko hondotik, 0tik luzeraraino; hutsik, erdian</translation>
    </message>
    <message>
        <source>en el medio</source>
        <translation>erdian</translation>
    </message>
    <message>
        <source>Pa&amp;so (cm):</source>
        <translation>&amp;Urratsa (cm):</translation>
    </message>
    <message>
        <source>Paso (cm)</source>
        <translation>Urratsa (cm)</translation>
    </message>
    <message>
        <source>Profundidad de cada fondo, en centímetros: la de los fondos que la toman empieza por la habitual; los demás muestran aquí la suya</source>
        <translation>Hondo bakoitzaren sakonera, zentimetrotan: hartzen duten hondoena ohikoarekin hasten da; besteek berena erakusten dute hemen</translation>
    </message>
    <message>
        <source>Inclinación en tanto por ciento, de -%1 a %1: positiva, el fondo izquierdo es el más bajo; vacía, a nivel</source>
        <extracomment>%1 is the steepest slope, 10.</extracomment>
        <translation>Malda ehunekotan, -%1etik %1era: positiboa bada, ezkerreko hondoa da baxuena; hutsik, horizontala</translation>
    </message>
    <message>
        <source>Paso de la tabla, en centímetros: de %1 en adelante, hasta %2 filas</source>
        <extracomment>%1 is the least step, a hundredth written with the locale&apos;s separator. %2 is the most rows a table has, 100000.</extracomment>
        <translation>Taularen urratsa, zentimetrotan: %1 edo handiagoa, gehienez %2 errenkada</translation>
    </message>
</context>
<context>
    <name>TankOptions</name>
    <message>
        <source>%1 debe ser uno de %2, no «%3»</source>
        <extracomment>%1 is the option -f (--fondos), %2 the list of its values (words to type as they are), %3 what the user typed.</extracomment>
        <translation>%1 aukerak %2 balioetako bat behar du, ez «%3»</translation>
    </message>
    <message>
        <source>esos fondos (%1) tienen su propia profundidad: quite %2</source>
        <extracomment>%1 is the heads&apos; name as typed on the command line (plano, klopper...), %2 the option --profundidad.</extracomment>
        <translation>hondo horiek (%1) berezko sakonera dute: kendu %2</translation>
    </message>
    <message>
        <source>la profundidad de cada fondo en centímetros, un número mayor que 0 y no mayor que el radio, %1</source>
        <extracomment>What --profundidad takes for a spherical cap, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the radius in centimetres.</extracomment>
        <translation>hondo bakoitzaren sakonera zentimetrotan, 0 baino handiagoa eta erradioa (%1) baino handiagoa ez den zenbaki bat</translation>
    </message>
    <message>
        <source>la profundidad de cada fondo en centímetros, un número mayor que 0</source>
        <extracomment>What --profundidad takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>hondo bakoitzaren sakonera zentimetrotan, 0 baino handiagoa den zenbaki bat</translation>
    </message>
    <message>
        <source>la longitud en metros, un número no menor que 0</source>
        <extracomment>What -l (--longitud) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>luzera metrotan, 0 baino txikiagoa ez den zenbaki bat</translation>
    </message>
    <message>
        <source>el diámetro interior en centímetros, un número mayor que 0</source>
        <extracomment>What -d (--diametro) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>barne-diametroa zentimetrotan, 0 baino handiagoa den zenbaki bat</translation>
    </message>
    <message>
        <source>el punto de medida en metros desde el fondo izquierdo, un número de 0 a %1, la longitud</source>
        <extracomment>What --punto takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the tank&apos;s length in metres.</extracomment>
        <translation>neurketa-puntua metrotan ezkerreko hondotik, 0 eta %1 (luzera) arteko zenbaki bat</translation>
    </message>
    <message>
        <source>un depósito sin longitud y con fondos planos no guarda nada: aumente %1 o elija otros %2</source>
        <extracomment>%1 is the option -l (--longitud), %2 the option -f (--fondos).</extracomment>
        <translation>luzerarik gabeko eta hondo lauak dituen depositu batek ez du ezer hartzen: handitu %1 edo aukeratu beste hondo batzuk %2 aukerarekin</translation>
    </message>
    <message>
        <source>el depósito pasa de mil billones de litros, más de lo que se calcula al céntimo: reduzca %1 o %2</source>
        <extracomment>&quot;mil billones&quot; is 10^15 (a thousand million million); %1 is the option -l (--longitud), %2 the option -d (--diametro).</extracomment>
        <translation>deposituak mila bilioi litro baino gehiago hartzen ditu, ehunenetaraino kalkula daitekeena baino gehiago: txikitu %1 edo %2</translation>
    </message>
    <message>
        <source>la inclinación en tanto por ciento, un número de -%1 a %1</source>
        <extracomment>What -i (--inclinacion) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the steepest slope, 10.</extracomment>
        <translation>malda ehunekotan, -%1 eta %1 arteko zenbaki bat</translation>
    </message>
    <message>
        <source>el paso en centímetros, un número de %1 en adelante</source>
        <extracomment>What -p (--paso) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the least step, 0.01 with the system&apos;s decimal separator.</extracomment>
        <translation>urratsa zentimetrotan, %1 edo handiagoa den zenbaki bat</translation>
    </message>
    <message>
        <source>%1 «%2» no es un número entero de centésimas: las alturas se leen al centésimo de centímetro; escriba %3 o %4</source>
        <extracomment>%1 is the option -p (--paso) and %2 the step typed, which falls between two hundredths of a centimetre; %3 and %4 are the hundredths below and above it.</extracomment>
        <translation>%1 «%2» ez da ehunen kopuru osoa: altuerak zentimetroaren ehunenera irakurtzen dira; idatzi %3 edo %4</translation>
    </message>
    <message>
        <source>el punto de medida en metros desde el fondo izquierdo, un número no menor que 0</source>
        <extracomment>What --punto takes where no length is given (calibrar finds it), in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>neurketa-puntua metrotan ezkerreko hondotik, 0 edo handiagoa den zenbaki bat</translation>
    </message>
</context>
<context>
    <name>TankSketch</name>
    <message>
        <source>Dibujo del depósito</source>
        <translation>Deposituaren marrazkia</translation>
    </message>
    <message>
        <source>Líquido a %1 cm de %2 en la varilla</source>
        <translation>Likidoa hagaxkan: %1 cm (gehienez %2 cm)</translation>
    </message>
    <message>
        <source>Sin depósito que dibujar</source>
        <translation>Ez dago marrazteko depositurik</translation>
    </message>
</context>
<context>
    <name>VolumeCaption</name>
    <message>
        <source>%1 Litros</source>
        <extracomment>%1 is the volume&apos;s figure (nothing for an empty tank), followed by the unit written in full, as the simulation&apos;s large read-out shows it.</extracomment>
        <translation>%1 litro</translation>
    </message>
</context>
</TS>
