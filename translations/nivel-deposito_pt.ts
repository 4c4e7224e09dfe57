<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Uso: nivel-deposito [ORDEN OPCIONES]</source>
        <extracomment>The first line of &quot;nivel-deposito --help&quot;, also shown after a refusal. ORDEN (a command) and OPCIONES (its options) are placeholders in capitals: translate them as the help&apos;s others.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin argumentos abre la ventana de la simulación; con la orden tabla, la ventana «Tabla
de aforo», que calcula, dibuja, guarda e imprime la tabla de cualquier depósito. Las demás
órdenes trabajan sin pantalla:</source>
        <extracomment>Part of the help. &quot;tabla&quot; is a command, typed as is; «Tabla de aforo» is the title of the table window. Keep the lines under 92 columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  volumen -l L -d D -a H [DEPÓSITO]
      los litros de un depósito de L m de longitud y D cm de diámetro cuando la varilla
      marca H cm; con fondos semiesféricos, sin inclinación y números enteros, el mismo
      texto que la ventana</source>
        <extracomment>Part of the help: the command &quot;volumen&quot;. Keep the command, the options (-l, -d, -a) and the indentation as they are; L, D, H and DEPÓSITO are placeholders, named as in the help&apos;s other parts. Keep the lines under 92 columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  aforo -l L -d D [DEPÓSITO] [-p PASO] [-o FICHERO]
      la tabla de aforo: los litros y el porcentaje de la capacidad a cada PASO cm de
      altura (1 cm si no se indica), hasta lo más alto que marca la varilla; en CSV por
      la salida estándar, o en FICHERO, que termina en .csv (CSV) o en .pdf (tabla para
      imprimir, con su curva)</source>
        <extracomment>Part of the help: the command &quot;aforo&quot;. Keep the command, the options, the file suffixes and the indentation as they are; L, D, DEPÓSITO, PASO and FICHERO are placeholders, named as in the help&apos;s other parts. Keep the lines under 92 columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  altura -l L -d D [DEPÓSITO] -v LITROS
      la altura más baja, en centésimas de centímetro, que alcanza LITROS</source>
        <extracomment>Part of the help: the command &quot;altura&quot;. Keep the command, the options and the indentation as they are; L, D, DEPÓSITO and LITROS are placeholders, named as in the help&apos;s other parts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  varilla -l L -d D [DEPÓSITO] [--cada LITROS] -o FICHERO.pdf
      la escala de la varilla a tamaño real, en tiras de A4 para recortar y pegar: una
      marca cada LITROS (un paso redondo con las marcas a 3 mm o más si no se indica) y
      los centímetros en el otro borde</source>
        <extracomment>Part of the help: the command &quot;varilla&quot; (the dipstick&apos;s scale). Keep the command, the options, &quot;.pdf&quot; and the indentation as they are; L, D, DEPÓSITO, LITROS and FICHERO are placeholders, named as in the help&apos;s other parts. Keep the lines under 92 columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opciones (números con punto o con el separador decimal del sistema):
  -l, --longitud L      longitud del cilindro entre los fondos, en metros (0: una esfera)
  -d, --diametro D      diámetro interior, en centímetros
  -a, --altura H        altura que marca la varilla, en centímetros</source>
        <extracomment>Part of the help: the tank&apos;s size. Keep the options (-l, --longitud...) as they are, and the descriptions in one column; L, D and H are placeholders, named as in the commands.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEPÓSITO (semiesférico y sin inclinación si no se indica):
  -f, --fondos TIPO     semiesferico, plano, eliptico, conico, casquete, klopper
                        (DIN 28011), korbbogen (DIN 28013) o asme
      --profundidad CM  profundidad de cada fondo: la piden conico y casquete (hasta el
                        radio); eliptico la toma si se da (D/4 si no)
  -i, --inclinacion P   inclinación en tanto por ciento, de -10 a 10: con P positivo el
                        fondo izquierdo es el más bajo
      --punto M         dónde está la varilla, en metros desde el fondo izquierdo, sobre
                        el fondo del cilindro (en el medio si no se indica)</source>
        <extracomment>Part of the help: the tank&apos;s shape. Keep the options and the values of --fondos (semiesferico, plano, eliptico, conico, casquete, klopper, korbbogen, asme) as they are, and the descriptions in one column; DEPÓSITO is the placeholder of the commands&apos; lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opciones de las órdenes:
  -p, --paso PASO       paso de la tabla, en centímetros
  -o, --salida FICHERO  fichero de la tabla, .csv o .pdf
  -v, --volumen LITROS  volumen en litros
      --cada LITROS     litros entre dos marcas de la varilla
  -h, --help            muestra esta ayuda
      --version         muestra la versión</source>
        <extracomment>Part of the help: the commands&apos; own options. Keep the options as they are, and the descriptions in one column; PASO, FICHERO and LITROS are placeholders, named as in the commands&apos; lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado de salida: 0 si la orden se cumplió; 2 si los argumentos no valen (no se escribe
nada); 1 si la salida no pudo completarse (un fichero queda como estaba).</source>
        <extracomment>The help&apos;s last part: the program&apos;s exit statuses 0, 2 and 1.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DipstickPages</name>
    <message>
        <source>Varilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▲ unión %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▼ unión %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varilla de aforo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tira %1 de %2, de %3 a %4 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Una marca cada %1 litros.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El cero es el fondo del depósito en la varilla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En el cero el depósito ya tiene %1 litros: está inclinado y la varilla no llega a lo más bajo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorte cada tira por su borde y pegue cada una sobre la anterior, con su borde ▼ en la línea ▲ de la misma unión.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 litros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capacidad %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprima a tamaño real (100 %, sin ajustar a la página); la barra debe medir 10 cm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormReading</name>
    <message>
        <source>^\s*[+-]?\d+\s*$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» puede ser %2 o %3: escriba uno de los dos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debe ser %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la profundidad en centímetros, de más de 0 hasta el radio, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la profundidad en centímetros, un número mayor que 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un número de -10 a 10 (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un número de 0 a %1, la longitud en metros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un número de 0 a la longitud, en metros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin longitud y con fondos planos el depósito no guarda nada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El depósito pasa de mil billones de litros, más de lo que se calcula al céntimo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tabla tendría %1 filas, y no puede pasar de %2: aumente el paso o reduzca el diámetro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la longitud en metros, de 0 en adelante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el diámetro interior en centímetros, mayor que 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el paso en centímetros, de 0%1 en adelante</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeadDrawings</name>
    <message>
        <source>Semiesféricos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elípticos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cónicos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casquete esférico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klöpper (DIN 28011)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korbbogen (DIN 28013)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASME (100-6)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Identity</name>
    <message>
        <source>Simulaciones de Tecnología Industrial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serie Diseño y control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotebookAccessible</name>
    <message>
        <source>Pestañas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlatformCheck</name>
    <message>
        <source>nivel-deposito: no hay pantalla (DISPLAY no está definida o no responde); ábralo desde una sesión de escritorio o con xvfb-run
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpinEditAccessible</name>
    <message>
        <source>Aumentar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disminuir</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StrappingChart</name>
    <message>
        <source>Volumen (millones de litros)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen (miles de millones de litros)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen (billones de litros)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen (litros)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altura del líquido (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lleno: %1 litros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lectura máxima: %1 litros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media altura (%1 cm): %2 litros</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StrappingCurve</name>
    <message>
        <source>Curva de aforo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcada la altura de %1 cm, %2 litros</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StrappingPages</name>
    <message>
        <source>Altura (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Litros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabla de aforo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StrappingPreview</name>
    <message>
        <source>Nivel depósito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>es una FIFO y ningún programa está leyendo de ella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no se pudo componer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar %1 en «%2»: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la tabla de aforo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StrappingSheet</name>
    <message>
        <source>semiesféricos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>planos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elípticos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cónicos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en casquete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klöpper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korbbogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>con extremos semiesféricos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>con fondos planos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>con fondos elípticos de %1 cm de profundidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>con fondos cónicos de %1 cm de profundidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>con fondos en casquete esférico de %1 cm de profundidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>con fondos Klöpper (DIN 28011) de %1 cm de profundidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>con fondos Korbbogen (DIN 28013) de %1 cm de profundidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>con fondos ASME de %1 cm de profundidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depósito cilíndrico horizontal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitud: %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diámetro: %1 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclinación: %1 %, medida a %2 m del fondo izquierdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depósito cilíndrico horizontal con extremos semiesféricos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacidad: %1 litros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alturas de %1 en %1 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabla de aforo: longitud %1 m, diámetro %2 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabla de aforo: longitud %1 m, diámetro %2 cm, fondos %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, inclinación %1 % medida a %2 m</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Nivel depósito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Información</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icono del programa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memoria física disponible:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memoria usada:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo siento, no se encontró tu navegador</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Desplazamiento horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desplazamiento vertical</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source> Litros</source>
        <extracomment>After the volume figure, as in &quot;2094.39 Litros&quot;; the blank belongs to the text.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen: %1 litros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivel depósito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Información</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tecnología de la Información</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diseño y control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulación </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LONGITUD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIAMETRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diámetro interior (en cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitud  depósito (en m.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALTURA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altura del agua (en cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diámetro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitud:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volumen depósito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diámetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivel del depósito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escala de 0 a 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitud depósito (en m.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altura del líquido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagen del depósito</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con esta ecuación se calcula
el casquete esférico correspondiente
a la parte llena de las dos semiesferas
adosadas al cilindro.

El volumen del depósito corresponde
a la suma del cilindro y el casquete
esférico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagrama: sección del depósito y fórmulas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagrama: casquete esférico y fórmula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explicación del depósito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explicación del casquete esférico</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TablaAforo</name>
    <message>
        <source>Tabla de aforo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Longitud (m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitud del cilindro entre los fondos, en metros: de 0 en adelante (0 con fondos semiesféricos es una esfera)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Diámetro (cm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diámetro interior, en centímetros: mayor que 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma de los dos fondos del depósito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fondos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Profundidad del fondo (cm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profundidad del fondo (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profundidad de cada fondo, en centímetros: la piden los cónicos y los casquetes (hasta el radio); los elípticos la toman o usan la cuarta parte del diámetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inclinación (%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclinación (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclinación en tanto por ciento, de -10 a 10: positiva, el fondo izquierdo es el más bajo; vacía, a nivel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punto de &amp;medida (m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punto de medida (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dónde está la varilla, en metros desde el fondo izquierdo, de 0 a la longitud; vacío, en el medio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en el medio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;so (cm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paso (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paso de la tabla, en centímetros: de 0,01 en adelante, hasta 100000 filas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar &amp;CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar la tabla en CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabla CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabla-de-aforo.csv</source>
        <extracomment>A file name: no blanks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar &amp;PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar la tabla en PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabla-de-aforo.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Varilla…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar la varilla en PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>varilla.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La escala de la varilla a tamaño real, en PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista p&amp;revia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia la tabla entera, para pegarla en una hoja de cálculo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;errar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cuarta parte del diámetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nombre del fichero debe terminar en %1: «%2».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la tabla de aforo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la varilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista previa de la tabla de aforo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir la tabla de aforo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TankSketch</name>
    <message>
        <source>Dibujo del depósito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Líquido a %1 cm de %2 en la varilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin depósito que dibujar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
