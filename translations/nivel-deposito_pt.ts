<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrar el depósito</source>
        <translation>Calibrar o depósito</translation>
    </message>
    <message>
        <source>Pegue las medidas de una calibración con agua, copiadas de una hoja de cálculo, o ábralas de un fichero CSV: una línea con los nombres de las columnas, entre ellas litros y altura_cm, y una línea por cada adición, con los litros que marca el contador y la altura que marca la varilla.</source>
        <translation>Cole as medições de uma calibração com água, copiadas de uma folha de cálculo, ou abra-as a partir de um ficheiro CSV: uma linha com os nomes das colunas, entre elas litros e altura_cm, e uma linha por cada adição, com os litros que o contador marca e a altura que a vareta marca.</translation>
    </message>
    <message>
        <source>Medidas</source>
        <translation>Medições</translation>
    </message>
    <message>
        <source>&amp;Abrir fichero…</source>
        <translation>&amp;Abrir ficheiro…</translation>
    </message>
    <message>
        <source>Medidas que se conocen (fondos %1, los de la ventana)</source>
        <extracomment>%1 is the heads&apos; name, as &quot;Klöpper (DIN 28011)&quot;.</extracomment>
        <translation>Medidas conhecidas (tampos %1, os da janela)</translation>
    </message>
    <message>
        <source>&amp;Longitud: %1</source>
        <translation>&amp;Comprimento: %1</translation>
    </message>
    <message>
        <source>&amp;Diámetro: %1</source>
        <translation>&amp;Diâmetro: %1</translation>
    </message>
    <message>
        <source>&amp;Profundidad de los fondos: %1</source>
        <translation>&amp;Profundidade dos tampos: %1</translation>
    </message>
    <message>
        <source>&amp;Inclinación: %1</source>
        <translation>&amp;Inclinação: %1</translation>
    </message>
    <message>
        <source>Punto de &amp;medida: %1</source>
        <translation>Ponto de &amp;medição: %1</translation>
    </message>
    <message>
        <source>Resultado de la calibración</source>
        <translation>Resultado da calibração</translation>
    </message>
    <message>
        <source>&amp;Resultado:</source>
        <translation>&amp;Resultado:</translation>
    </message>
    <message>
        <source>Abrir las medidas</source>
        <translation>Abrir as medições</translation>
    </message>
    <message>
        <source>Medidas CSV (*.csv *.txt);;Todos (*)</source>
        <translation>Medições CSV (*.csv *.txt);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>No se pueden usar las medidas de «%1»: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why its measurements were refused.</extracomment>
        <translation>Não é possível usar as medições de «%1»: %2</translation>
    </message>
    <message>
        <source>Calculando el depósito…</source>
        <translation>A calcular o depósito…</translation>
    </message>
    <message>
        <source>Calc&amp;ular</source>
        <translation>Calc&amp;ular</translation>
    </message>
    <message>
        <source>Poner en el &amp;formulario</source>
        <translation>&amp;Transferir para o formulário</translation>
    </message>
    <message>
        <source>Ya había líquido antes de la primera medida: hallar también ese volumen i&amp;nicial</source>
        <translation>Já havia líquido antes da primeira medição: determinar também esse &amp;volume inicial</translation>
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
        <translation>comprimento</translation>
    </message>
    <message>
        <source>diámetro</source>
        <translation>diâmetro</translation>
    </message>
    <message>
        <source>profundidad de los fondos</source>
        <translation>profundidade dos tampos</translation>
    </message>
    <message>
        <source>inclinación</source>
        <translation>inclinação</translation>
    </message>
    <message>
        <source>punto de medida</source>
        <translation>ponto de medição</translation>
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
        <translation>A linha %1 afasta-se %2 cm do depósito determinado, mais de três vezes o que as outras se afastam: provavelmente foi mal lida ou mal anotada.</translation>
    </message>
    <message>
        <source>línea</source>
        <translation>linha</translation>
    </message>
    <message>
        <source>altura (cm)</source>
        <translation>altura (cm)</translation>
    </message>
    <message>
        <source>residuo (cm)</source>
        <translation>resíduo (cm)</translation>
    </message>
    <message>
        <source>residuo (litros)</source>
        <translation>resíduo (litros)</translation>
    </message>
    <message>
        <source>Media cuadrática de los residuos: %1 cm, %2 litros.</source>
        <extracomment>%1 in centimetres, %2 in litres: the residuals&apos; root mean square.</extracomment>
        <translation>Média quadrática dos resíduos: %1 cm, %2 litros.</translation>
    </message>
    <message>
        <source>las medidas no bastan para hallar la medida «%1»: valores muy distintos de ella las explican igual de bien; indíquela si la conoce, o indique otra medida que se conozca</source>
        <extracomment>%1 is a measure&apos;s name, as &quot;la inclinación&quot; without its article: &quot;inclinación&quot;.</extracomment>
        <translation>as medições não bastam para determinar a medida «%1»: valores muito diferentes dela explicam-nas igualmente bem; indique-a, se a conhecer, ou indique outra medida que se conheça</translation>
    </message>
    <message numerus="yes">
        <source>hacen falta al menos %n medidas para hallar lo que no se conoce del depósito, y hay %1</source>
        <extracomment>%n is the fewest measurements needed (the measures to find and two); %1 how many there are.</extracomment>
        <translation>
            <numerusform>é necessária pelo menos %n medição para determinar o que não se conhece do depósito, e há %1</numerusform>
            <numerusform>são necessárias pelo menos %n medições para determinar o que não se conhece do depósito, e há %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Depósito hallado a partir de %n lecturas, cada medida con su incertidumbre típica:</source>
        <translation>
            <numerusform>Depósito determinado a partir de %n leitura, cada medida com a sua incerteza-padrão:</numerusform>
            <numerusform>Depósito determinado a partir de %n leituras, cada medida com a sua incerteza-padrão:</numerusform>
        </translation>
    </message>
    <message>
        <source>el ajuste no llegó a un depósito estable tras %1 pasos: revise las lecturas, o indique alguna medida del depósito que se conozca</source>
        <extracomment>%1 is how many steps the fit took.</extracomment>
        <translation>o ajuste não chegou a um depósito estável após %1 passos: reveja as leituras, ou indique alguma medida do depósito que se conheça</translation>
    </message>
    <message numerus="yes">
        <source>Depósito dado, sin medidas que hallar, comprobado con %n lecturas.</source>
        <extracomment>%n is how many measurements were read.</extracomment>
        <translation>
            <numerusform>Depósito indicado, sem medidas a determinar, verificado com %n leitura.</numerusform>
            <numerusform>Depósito indicado, sem medidas a determinar, verificado com %n leituras.</numerusform>
        </translation>
    </message>
    <message>
        <source>Residuos, lo medido menos lo que da el depósito:</source>
        <translation>Resíduos, o valor medido menos o que dá o depósito:</translation>
    </message>
    <message>
        <source>lleno</source>
        <extracomment>In the residuals&apos; column of a reading taken once the tank was full.</extracomment>
        <translation>cheio</translation>
    </message>
    <message>
        <source>Desde la línea %1, las lecturas repiten la más alta: el depósito ya estaba lleno, y no cuentan en el ajuste.</source>
        <extracomment>%1 is the first line of the file whose reading repeats the highest one at the fill&apos;s end: the tank was full, and those readings are left out of the fit.</extracomment>
        <translation>A partir da linha %1, as leituras repetem a mais alta: o depósito já estava cheio, e não contam no ajuste.</translation>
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
        <translation>Litros até encher</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Uso: nivel-deposito [ORDEN OPCIONES]</source>
        <extracomment>The first line of &quot;nivel-deposito --help&quot;, also shown after a refusal. ORDEN (a command) and OPCIONES (its options) are placeholders in capitals: translate them as the help&apos;s others.</extracomment>
        <translation>Uso: nivel-deposito [COMANDO OPÇÕES]</translation>
    </message>
    <message>
        <source>Sin argumentos abre la ventana de la simulación; con la orden tabla, la ventana «Tabla
de aforo», que calcula, dibuja, guarda e imprime la tabla de cualquier depósito. Las demás
órdenes trabajan sin pantalla:</source>
        <extracomment>Part of the help. &quot;tabla&quot; is a command, typed as is; «Tabla de aforo» is the title of the table window. Keep the lines within 90 columns.</extracomment>
        <translation>Sem argumentos, abre a janela da simulação; com o comando tabla, a janela «Tabela de
arqueação», que calcula, desenha, guarda e imprime a tabela de qualquer depósito. Os
restantes comandos funcionam sem ecrã:</translation>
    </message>
    <message>
        <source>  volumen -l L -d D -a H [DEPÓSITO]
      los litros de un depósito de L m de longitud y D cm de diámetro cuando la varilla
      marca H cm; con fondos semiesféricos, sin inclinación y números enteros, el mismo
      texto que la ventana</source>
        <extracomment>Part of the help: the command &quot;volumen&quot;. Keep the command, the options (-l, -d, -a) and the indentation as they are; L, D, H and DEPÓSITO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  volumen -l L -d D -a H [DEPÓSITO]
      os litros de um depósito de L m de comprimento e D cm de diâmetro quando a vareta
      marca H cm; com tampos semiesféricos, sem inclinação e números inteiros, o mesmo
      texto que a janela</translation>
    </message>
    <message>
        <source>  altura -l L -d D [DEPÓSITO] -v LITROS
      la altura más baja, en centésimas de centímetro, que alcanza LITROS</source>
        <extracomment>Part of the help: the command &quot;altura&quot;. Keep the command, the options and the indentation as they are; L, D, DEPÓSITO and LITROS are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  altura -l L -d D [DEPÓSITO] -v LITROS
      a altura mais baixa, em centésimas de centímetro, a que se atingem LITROS</translation>
    </message>
    <message>
        <source>  varilla -l L -d D [DEPÓSITO] [--cada LITROS] -o FICHERO.pdf
      la escala de la varilla a tamaño real, en tiras de A4 para recortar y pegar: una
      marca cada LITROS (un paso redondo con las marcas a 3 mm o más si no se indica) y
      los centímetros en el otro borde</source>
        <extracomment>Part of the help: the command &quot;varilla&quot; (the dipstick&apos;s scale). Keep the command, the options, &quot;.pdf&quot; and the indentation as they are; L, D, DEPÓSITO, LITROS and FICHERO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  varilla -l L -d D [DEPÓSITO] [--cada LITROS] -o FICHEIRO.pdf
      a escala da vareta em tamanho real, em tiras A4 para recortar e colar: uma marca
      a cada LITROS (um passo redondo com as marcas a 3 mm ou mais, se não for
      indicado) e os centímetros no outro bordo</translation>
    </message>
    <message>
        <source>argumento de más «%1» (nivel-deposito --help)</source>
        <extracomment>%1 is an argument the command does not take, as the user typed it.</extracomment>
        <translation>argumento a mais «%1» (nivel-deposito --help)</translation>
    </message>
    <message>
        <source>la altura del líquido en centímetros, un número de 0 a %1</source>
        <extracomment>What -a (--altura) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the highest height the dipstick reads.</extracomment>
        <translation>a altura do líquido em centímetros, um número de 0 a %1</translation>
    </message>
    <message>
        <source>un volumen en litros de 0 a %1, lo más que el depósito mide</source>
        <extracomment>What -v (--volumen) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the most litres the dipstick reads.</extracomment>
        <translation>um volume em litros de 0 a %1, o máximo que se pode medir no depósito</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <extracomment>The result of the command &quot;altura&quot;: %1 is a height to the hundredth, and cm the symbol of the unit, centimetres.</extracomment>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the reason, such as &quot;no queda espacio en el disco&quot; (context Reasons) or &quot;es una carpeta&quot; (context Output).</extracomment>
        <translation>não é possível escrever «%1»: %2</translation>
    </message>
    <message>
        <source>%1 «%2» no es un nombre válido en la codificación del sistema: elija un nombre con letras de ella</source>
        <extracomment>%1 is the option -o (--salida), %2 the file&apos;s name as typed, with a character the system&apos;s encoding has no letter for.</extracomment>
        <translation>%1 «%2» não é um nome válido na codificação do sistema: escolha um nome com letras dela</translation>
    </message>
    <message>
        <source>la tabla tendría %1 filas y no puede pasar de %2: aumente %3 o reduzca %4</source>
        <extracomment>%1 is the rows the table would have, more than %2; %3 is the option -p (--paso) and %4 the option -d (--diametro).</extracomment>
        <translation>a tabela teria %1 linhas e não pode passar de %2: aumente %3 ou reduza %4</translation>
    </message>
    <message>
        <source>no se pudo componer la tabla para imprimir</source>
        <extracomment>Why the table&apos;s file was not written: the printable table could not be made.</extracomment>
        <translation>não foi possível compor a tabela para imprimir</translation>
    </message>
    <message>
        <source>los litros entre dos marcas, un número mayor que 0</source>
        <extracomment>What --cada takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options): the litres between two marks of the dipstick.</extracomment>
        <translation>os litros entre duas marcas, um número maior que 0</translation>
    </message>
    <message>
        <source>%1 %2 daría más de %3 marcas en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %3 is the most marks a dipstick takes.</extracomment>
        <translation>%1 %2 daria mais de %3 marcas na vareta, e devem ser de 2 a %3</translation>
    </message>
    <message>
        <source>%1 %2 daría una marca en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %3 is the most marks a dipstick takes.</extracomment>
        <translation>%1 %2 daria uma marca na vareta, e devem ser de 2 a %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 daría %n marcas en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %n is the marks it would give, fewer than two (one has a message of its own); %3 is the most marks a dipstick takes.</extracomment>
        <translation>
            <numerusform>%1 %2 daria %n marcas na vareta, e devem ser de 2 a %3</numerusform>
            <numerusform>%1 %2 daria %n marcas na vareta, e devem ser de 2 a %3</numerusform>
        </translation>
    </message>
    <message>
        <source>con %1 %2 dos marcas quedarían a %3 mm, y no se distinguirían impresas: el paso debe dejarlas a 1 mm o más (sin %1, a 3 mm)</source>
        <extracomment>%1 %2 are the option --cada and its value; %3 is a distance in millimetres (mm).</extracomment>
        <translation>com %1 %2, duas marcas ficariam a %3 mm e não se distinguiriam depois de impressas: o passo deve deixá-las a 1 mm ou mais (sem %1, a 3 mm)</translation>
    </message>
    <message>
        <source>la varilla se escribe en PDF: indique %1 FICHERO.pdf</source>
        <extracomment>%1 is the option -o (--salida); FICHERO is the placeholder of the help&apos;s lines.</extracomment>
        <translation>a vareta é gerada em PDF: indique %1 FICHEIRO.pdf</translation>
    </message>
    <message>
        <source>no se pudo componer la varilla para imprimir</source>
        <extracomment>Why the dipstick&apos;s file was not written: its pages could not be made.</extracomment>
        <translation>não foi possível compor a vareta para imprimir</translation>
    </message>
    <message>
        <source>la orden tabla abre la ventana «Tabla de aforo» y no toma opciones: el depósito se escribe en ella, no «%1»</source>
        <extracomment>&quot;tabla&quot; is the command, typed as is; «Tabla de aforo» the window&apos;s title; %1 is what the user typed after the command.</extracomment>
        <translation>o comando tabla abre a janela «Tabela de arqueação» e não aceita opções: o depósito é indicado nela, não «%1»</translation>
    </message>
    <message>
        <source>%1 debe ser un fichero que termine en .csv, en .pdf o en .xlsx, no «%2»</source>
        <extracomment>%1 is the option -o (--salida), %2 the file&apos;s name as typed.</extracomment>
        <translation>%1 deve ser um ficheiro que termine em .csv, em .pdf ou em .xlsx, não «%2»</translation>
    </message>
    <message>
        <source>no se pudo componer la hoja de cálculo</source>
        <extracomment>Why the table&apos;s file was not written: the spreadsheet could not be made.</extracomment>
        <translation>não foi possível compor a folha de cálculo</translation>
    </message>
    <message>
        <source>  aforo -l L -d D [DEPÓSITO] [-p PASO] [-o FICHERO]
      la tabla de aforo: los litros y el porcentaje de la capacidad a cada PASO cm de
      altura (1 cm si no se indica), hasta lo más alto que marca la varilla; en CSV por
      la salida estándar, o en FICHERO, que termina en .csv (CSV), en .pdf (tabla para
      imprimir, con su curva) o en .xlsx (hoja de cálculo, con su curva)</source>
        <extracomment>Part of the help: the command &quot;aforo&quot;. Keep the command, the options, the file suffixes and the indentation as they are; L, D, DEPÓSITO, PASO and FICHERO are placeholders, named as in the help&apos;s other parts. Keep the lines within 90 columns.</extracomment>
        <translation>  aforo -l L -d D [DEPÓSITO] [-p PASSO] [-o FICHEIRO]
      a tabela de arqueação: os litros e a percentagem da capacidade a cada PASSO cm de
      altura (1 cm, se não for indicado), até ao ponto mais alto que a vareta marca; em
      CSV na saída padrão, ou em FICHEIRO, que termina em .csv (CSV), em .pdf (tabela
      para imprimir, com a sua curva) ou em .xlsx (folha de cálculo, com a sua curva)</translation>
    </message>
    <message>
        <source>%1 litros no llegan al cero de la varilla: con el depósito inclinado, en el cero ya hay %2 litros, y menos no se puede leer</source>
        <extracomment>%1 the litres asked for (with -v), %2 those the tank holds when the dipstick reads 0.</extracomment>
        <translation>%1 litros não chegam ao zero da vareta: com o depósito inclinado, no zero já há %2 litros, e menos não se pode ler</translation>
    </message>
    <message>
        <source>la varilla de este depósito lee %1 cm: no caben dos marcas a 3 mm o más (con %2, a 1 mm o más)</source>
        <extracomment>%1 is how long the dipstick reads, in centimetres; %2 the option --cada.</extracomment>
        <translation>a vareta deste depósito lê %1 cm: não cabem duas marcas a 3 mm ou mais (com %2, a 1 mm ou mais)</translation>
    </message>
    <message>
        <source>falta la opción %1: el fichero CSV de las medidas, con las columnas litros y altura_cm</source>
        <extracomment>%1 is the option -m (--medidas); litros and altura_cm are the columns&apos; names.</extracomment>
        <translation>falta a opção %1: o ficheiro CSV das medições, com as colunas litros e altura_cm</translation>
    </message>
    <message>
        <source>las medidas de «%1» no valen: %2</source>
        <extracomment>%1 is the measurements&apos; file, %2 why it was refused.</extracomment>
        <translation>as medições de «%1» não são válidas: %2</translation>
    </message>
    <message>
        <source>no se puede leer «%1»: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the reason it could not be read.</extracomment>
        <translation>não é possível ler «%1»: %2</translation>
    </message>
    <message>
        <source>falta la orden (volumen, aforo, altura, varilla o calibrar) antes de «%1»</source>
        <extracomment>%1 is what the user typed first, an option; the names of the commands stay as they are.</extracomment>
        <translation>falta o comando (volumen, aforo, altura, varilla ou calibrar) antes de «%1»</translation>
    </message>
    <message>
        <source>orden desconocida «%1»: las órdenes son volumen, aforo, altura, varilla y calibrar (nivel-deposito --help)</source>
        <extracomment>%1 is what the user typed as a command; the names of the commands stay as they are.</extracomment>
        <translation>comando desconhecido «%1»: os comandos são volumen, aforo, altura, varilla e calibrar (nivel-deposito --help)</translation>
    </message>
    <message>
        <source>Estado de salida: 0 si la orden se cumplió; 2 si los argumentos no valen (no se escribe
nada); 1 si la salida no pudo completarse (un fichero queda como estaba) o si calibrar
no halló el depósito.</source>
        <extracomment>The help&apos;s last part: the program&apos;s exit statuses 0, 2 and 1. Keep the lines within 90 columns.</extracomment>
        <translation>Estado de saída: 0 se o comando foi cumprido; 2 se os argumentos não são válidos (não se
escreve nada); 1 se a saída não pôde ser concluída (um ficheiro fica como estava) ou se
calibrar não determinou o depósito.</translation>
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
      determina as medidas do depósito que não forem indicadas, a partir de uma
      calibração com água: o ficheiro CSV tem uma linha por cada adição, com os litros
      do contador e a altura lida nas colunas litros e altura_cm; escreve na saída padrão
      o depósito determinado como opções dos outros comandos e, na saída de erros, para
      leitura, cada medida com a sua incerteza e os resíduos; -o guarda a tabela do
      depósito determinado</translation>
    </message>
    <message>
        <source>%1 «%2» es el fichero de las medidas (%3): la tabla lo sustituiría; elija otro</source>
        <extracomment>%1 is the option -o (--salida), %2 the file&apos;s name; %3 the option -m (--medidas).</extracomment>
        <translation>%1 «%2» é o ficheiro das medições (%3): a tabela substituí-lo-ia; escolha outro</translation>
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
        <translation>Vareta de arqueação</translation>
    </message>
    <message>
        <source>tira %1 de %2, de %3 a %4 cm</source>
        <translation>tira %1 de %2, de %3 a %4 cm</translation>
    </message>
    <message numerus="yes">
        <source>Una marca cada %1 litros.</source>
        <extracomment>%1 is the step in litres, written as on the marks: the singular form is for a step of exactly 1, the plural for any other (2, 2.5, 0.5).</extracomment>
        <translation>
            <numerusform>Uma marca a cada %1 litro.</numerusform>
            <numerusform>Uma marca a cada %1 litros.</numerusform>
        </translation>
    </message>
    <message>
        <source>El cero es el fondo del depósito en la varilla.</source>
        <translation>O zero da vareta corresponde ao fundo do depósito.</translation>
    </message>
    <message>
        <source>En el cero el depósito ya tiene %1 litros: está inclinado y la varilla no llega a lo más bajo.</source>
        <translation>No zero, o depósito já tem %1 litros: está inclinado e a vareta não chega ao ponto mais baixo.</translation>
    </message>
    <message>
        <source>Recorte cada tira por su borde y pegue cada una sobre la anterior, con su borde ▼ en la línea ▲ de la misma unión.</source>
        <translation>Recorte cada tira pelo seu contorno e cole cada uma sobre a anterior, com o seu bordo ▼ sobre a linha ▲ da mesma junção.</translation>
    </message>
    <message>
        <source>%1 litros</source>
        <translation>%1 litros</translation>
    </message>
    <message>
        <source>Imprima a tamaño real (100 %, sin ajustar a la página); la barra debe medir 10 cm</source>
        <translation>Imprima em tamanho real (100 %, sem ajustar à página); a barra deve medir 10 cm</translation>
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
        <translation>imprima em tamanho real (100 %, sem ajustar à página): a barra deve medir 10 cm</translation>
    </message>
    <message>
        <source>Vista previa de la varilla: %1</source>
        <extracomment>%1 says to print at true size and check the bar.</extracomment>
        <translation>Pré-visualização da vareta: %1</translation>
    </message>
    <message>
        <source>Imprimir la varilla: %1</source>
        <extracomment>%1 says to print at true size and check the bar.</extracomment>
        <translation>Imprimir a vareta: %1</translation>
    </message>
</context>
<context>
    <name>FormReading</name>
    <message>
        <source>«%1» puede ser %2 o %3: escriba uno de los dos.</source>
        <translation>«%1» pode ser %2 ou %3: escreva um dos dois.</translation>
    </message>
    <message>
        <source>Falta %1.</source>
        <translation>Falta %1.</translation>
    </message>
    <message>
        <source>Debe ser %1.</source>
        <translation>Deve ser %1.</translation>
    </message>
    <message>
        <source>la profundidad en centímetros, de más de 0 hasta el radio, %1</source>
        <translation>a profundidade em centímetros, de mais de 0 até ao raio, %1</translation>
    </message>
    <message>
        <source>la profundidad en centímetros, un número mayor que 0</source>
        <translation>a profundidade em centímetros, um número maior que 0</translation>
    </message>
    <message>
        <source>un número de 0 a %1, la longitud en metros</source>
        <translation>um número de 0 a %1, o comprimento em metros</translation>
    </message>
    <message>
        <source>un número de 0 a la longitud, en metros</source>
        <translation>um número de 0 ao comprimento, em metros</translation>
    </message>
    <message>
        <source>Sin longitud y con fondos planos el depósito no guarda nada.</source>
        <translation>Sem comprimento e com tampos planos, o depósito não contém nada.</translation>
    </message>
    <message>
        <source>El depósito pasa de mil billones de litros, más de lo que se calcula al céntimo.</source>
        <translation>O depósito passa de mil biliões de litros, mais do que se consegue calcular ao centilitro.</translation>
    </message>
    <message>
        <source>La tabla tendría %1 filas, y no puede pasar de %2: aumente el paso o reduzca el diámetro.</source>
        <translation>A tabela teria %1 linhas, e não pode passar de %2: aumente o passo ou reduza o diâmetro.</translation>
    </message>
    <message>
        <source>la longitud en metros, de 0 en adelante</source>
        <translation>o comprimento em metros, de 0 em diante</translation>
    </message>
    <message>
        <source>el diámetro interior en centímetros, mayor que 0</source>
        <translation>o diâmetro interior em centímetros, maior que 0</translation>
    </message>
    <message>
        <source>el paso en centímetros, de %1 en adelante</source>
        <translation>o passo em centímetros, de %1 em diante</translation>
    </message>
    <message>
        <source>un número de -%1 a %1 (%)</source>
        <extracomment>%1 is the steepest slope, 10.</extracomment>
        <translation>um número de -%1 a %1 (%)</translation>
    </message>
    <message>
        <source>Las alturas se leen al centésimo de centímetro: escriba %1 o %2.</source>
        <extracomment>%1 and %2 are the hundredths of a centimetre below and above the step typed.</extracomment>
        <translation>As alturas leem-se ao centésimo de centímetro: escreva %1 ou %2.</translation>
    </message>
</context>
<context>
    <name>GeometryWords</name>
    <message>
        <source>Volumen de un depósito de agua</source>
        <translation>Volume de um depósito de água</translation>
    </message>
    <message>
        <source>L = longitud depósito</source>
        <translation>L = comprimento do depósito</translation>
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
        <translation>em calote</translation>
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
        <translation>com extremidades semiesféricas</translation>
    </message>
    <message>
        <source>con fondos planos</source>
        <translation>com tampos planos</translation>
    </message>
    <message>
        <source>con fondos elípticos de %1 cm de profundidad</source>
        <translation>com tampos elípticos de %1 cm de profundidade</translation>
    </message>
    <message>
        <source>con fondos cónicos de %1 cm de profundidad</source>
        <translation>com tampos cónicos de %1 cm de profundidade</translation>
    </message>
    <message>
        <source>con fondos en casquete esférico de %1 cm de profundidad</source>
        <translation>com tampos em calote esférica de %1 cm de profundidade</translation>
    </message>
    <message>
        <source>con fondos Klöpper (DIN 28011) de %1 cm de profundidad</source>
        <translation>com tampos Klöpper (DIN 28011) de %1 cm de profundidade</translation>
    </message>
    <message>
        <source>con fondos Korbbogen (DIN 28013) de %1 cm de profundidad</source>
        <translation>com tampos Korbbogen (DIN 28013) de %1 cm de profundidade</translation>
    </message>
    <message>
        <source>con fondos ASME de %1 cm de profundidad</source>
        <translation>com tampos ASME de %1 cm de profundidade</translation>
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
        <translation>Calote esférica</translation>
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
        <translation>Opções (números com ponto ou com o separador decimal do sistema):</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>The name of a value in the help: a length.</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>longitud del cilindro entre los fondos, en metros (0: una esfera)</source>
        <translation>comprimento do cilindro entre os tampos, em metros (0: esfera)</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>The name of a value in the help: a diameter.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>diámetro interior, en centímetros</source>
        <translation>diâmetro interior, em centímetros</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>The name of a value in the help: a height.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>altura que marca la varilla, en centímetros</source>
        <translation>altura que a vareta marca, em centímetros</translation>
    </message>
    <message>
        <source>DEPÓSITO (semiesférico y sin inclinación si no se indica):</source>
        <extracomment>DEPÓSITO is the placeholder of the commands&apos; lines.</extracomment>
        <translation>DEPÓSITO (semiesférico e sem inclinação, se não for indicado):</translation>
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
        <translation>onde está a vareta, em metros a partir do tampo esquerdo, sobre o fundo do cilindro (a meio, se não for indicado)</translation>
    </message>
    <message>
        <source>Opciones de las órdenes:</source>
        <translation>Opções dos comandos:</translation>
    </message>
    <message>
        <source>PASO</source>
        <extracomment>The name of a value in the help: a step.</extracomment>
        <translation>PASSO</translation>
    </message>
    <message>
        <source>paso de la tabla, en centímetros</source>
        <translation>passo da tabela, em centímetros</translation>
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
        <translation>volume em litros</translation>
    </message>
    <message>
        <source>litros entre dos marcas de la varilla</source>
        <translation>litros entre duas marcas da vareta</translation>
    </message>
    <message>
        <source>muestra esta ayuda</source>
        <translation>mostra esta ajuda</translation>
    </message>
    <message>
        <source>muestra la versión</source>
        <translation>mostra a versão</translation>
    </message>
    <message>
        <source>inclinación en tanto por ciento, de -%1 a %1: con P positivo el fondo izquierdo es el más bajo</source>
        <extracomment>%1 is the steepest slope, 10; P is the name of the value, as translated.</extracomment>
        <translation>inclinação em percentagem, de -%1 a %1: com P positivo, o tampo esquerdo é o mais baixo</translation>
    </message>
    <message>
        <source>forma de los fondos: %1</source>
        <extracomment>%1 lists the words the option takes, typed as they are.</extracomment>
        <translation>forma dos tampos: %1</translation>
    </message>
    <message>
        <source>profundidad de cada fondo, en centímetros: obligatoria en %1, opcional en %2</source>
        <extracomment>%1 lists the heads that need a depth, %2 those that take one if given, as &quot;conico y casquete (hasta D/2)&quot; and &quot;eliptico (D/4 si no se da)&quot;.</extracomment>
        <translation>profundidade de cada tampo, em centímetros: obrigatória com %1, opcional com %2</translation>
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
        <translation>%1 (até %2)</translation>
    </message>
    <message>
        <source>%1 (%2 si no se da)</source>
        <extracomment>A head whose depth is %2 (&quot;D/4&quot;) unless one is given.</extracomment>
        <translation>%1 (%2, se não for dada)</translation>
    </message>
    <message>
        <source>fichero de la tabla, .csv, .pdf o .xlsx</source>
        <translation>ficheiro da tabela, .csv, .pdf ou .xlsx</translation>
    </message>
    <message>
        <source>fichero de la calibración, con las columnas litros y altura_cm</source>
        <translation>ficheiro da calibração, com as colunas litros e altura_cm</translation>
    </message>
    <message>
        <source>CSV</source>
        <extracomment>The name of a value in the help: a CSV file.</extracomment>
        <translation>CSV</translation>
    </message>
    <message>
        <source>halla también los litros que ya había en el depósito antes de la primera medida</source>
        <translation>determina também os litros que já havia no depósito antes da primeira medição</translation>
    </message>
</context>
<context>
    <name>Identity</name>
    <message>
        <source>Simulaciones de Tecnología Industrial</source>
        <translation>Simulações de Tecnologia Industrial</translation>
    </message>
    <message>
        <source>Serie Diseño y control</source>
        <translation>Série Projeto e controlo</translation>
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
        <translation>passa de %1 KiB, e umas medições de calibração cabem em muito menos: não parece um ficheiro de medições</translation>
    </message>
    <message>
        <source>no hay permiso para leerlo</source>
        <extracomment>Why the measurements&apos; file could not be read.</extracomment>
        <translation>não há permissão para o ler</translation>
    </message>
    <message>
        <source>no es un fichero de texto: guarde las medidas como CSV desde la hoja de cálculo</source>
        <translation>não é um ficheiro de texto: guarde as medições como CSV a partir da folha de cálculo</translation>
    </message>
    <message>
        <source>la línea %1 pasa de %2 caracteres: no parece un fichero de medidas</source>
        <extracomment>%1 is a line of the file; %2 the most characters a line may have.</extracomment>
        <translation>a linha %1 passa de %2 caracteres: não parece um ficheiro de medições</translation>
    </message>
    <message>
        <source>falta la columna «%1»: la primera línea debe nombrar las columnas, entre ellas %2 y %3</source>
        <extracomment>%1 is the column missing (litros or altura_cm), typed as is; %2 and %3 the two columns&apos; names, typed as they are.</extracomment>
        <translation>falta a coluna «%1»: a primeira linha deve nomear as colunas, entre elas %2 e %3</translation>
    </message>
    <message>
        <source>la línea %1 no tiene valor en la columna %2</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name (litros or altura_cm).</extracomment>
        <translation>a linha %1 não tem valor na coluna %2</translation>
    </message>
    <message>
        <source>los litros de la línea %1 (%2) no suben sobre los de la anterior: cada línea es el total del contador tras una adición</source>
        <extracomment>%1 is a line of the file, %2 its litres; the meter&apos;s total rises with each addition.</extracomment>
        <translation>os litros da linha %1 (%2) não sobem em relação aos da anterior: cada linha é o total do contador após uma adição</translation>
    </message>
    <message>
        <source>la altura de la línea %1 (%2 cm) baja respecto a la anterior, aunque se añadió líquido: revise la lectura</source>
        <extracomment>%1 is a line of the file, %2 its reading in centimetres.</extracomment>
        <translation>a altura da linha %1 (%2 cm) desce em relação à anterior, embora se tenha adicionado líquido: reveja a leitura</translation>
    </message>
    <message>
        <source>el número de la línea %1, columna %2, no puede ser negativo: «%3»</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name, %3 the number there.</extracomment>
        <translation>o número da linha %1, coluna %2, não pode ser negativo: «%3»</translation>
    </message>
    <message>
        <source>la línea %1 pasa de %2 medidas, más de las que un ajuste toma: quite las que sobren</source>
        <extracomment>%1 is a line of the file; %2 the most measurements a calibration takes.</extracomment>
        <translation>a linha %1 passa de %2 medições, mais do que as que um ajuste aceita: retire as que sobram</translation>
    </message>
    <message>
        <source>el valor de la línea %1, columna %2, debe ser un número decimal sin exponente ni separador de miles, como %4, no «%3»</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name, %3 what the cell holds; %4 is a decimal number written with the locale&apos;s separator.</extracomment>
        <translation>o valor da linha %1, coluna %2, deve ser um número decimal sem expoente nem separador de milhares, como %4, não «%3»</translation>
    </message>
    <message>
        <source>no es un fichero corriente: en la ventana, las medidas se abren de un fichero o se pegan</source>
        <extracomment>Why a file of measurements is not opened in the window: it is a FIFO, a device or a socket.</extracomment>
        <translation>não é um ficheiro comum: na janela, as medições abrem-se de um ficheiro ou colam-se</translation>
    </message>
    <message>
        <source>la línea %1 tiene más celdas que la primera: si sus números llevan coma decimal, separe las celdas con punto y coma</source>
        <extracomment>%1 is a line of the file.</extracomment>
        <translation>a linha %1 tem mais células do que a primeira: se os seus números levam vírgula decimal, separe as células com ponto e vírgula</translation>
    </message>
    <message>
        <source>el número de la línea %1, columna %2, es demasiado grande para un depósito: «%3»</source>
        <extracomment>%1 is a line of the file, %2 a column&apos;s name, %3 the number there.</extracomment>
        <translation>o número da linha %1, coluna %2, é grande demais para um depósito: «%3»</translation>
    </message>
</context>
<context>
    <name>NotebookAccessible</name>
    <message>
        <source>Pestañas</source>
        <translation>Separadores</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>falta la opción %1: %2</source>
        <extracomment>%1 is an option, such as &quot;-l (--longitud)&quot;; %2 what it takes, such as &quot;la longitud en metros, un número no menor que 0&quot; (contexts CommandLine and TankOptions).</extracomment>
        <translation>falta a opção %1: %2</translation>
    </message>
    <message>
        <source>%1 «%2» puede ser %3 o %4: escriba %3 o %4</source>
        <extracomment>%1 is an option, %2 the number typed with a full stop between digits (&quot;2.000&quot;), which reads as the decimal %3 (&quot;2&quot;) or as the thousands %4 (&quot;2000&quot;).</extracomment>
        <translation>%1 «%2» pode ser %3 ou %4: escreva %3 ou %4</translation>
    </message>
    <message>
        <source>%1 debe ser %2, no «%3»</source>
        <extracomment>%1 is an option, such as &quot;-l (--longitud)&quot;; %2 what it takes, such as &quot;la longitud en metros, un número no menor que 0&quot; (contexts CommandLine and TankOptions); %3 the value typed.</extracomment>
        <translation>%1 deve ser %2, não «%3»</translation>
    </message>
    <message>
        <source>opción desconocida «%1»: ¿quería decir «-%2 %3»? Deje un espacio entre la opción y su valor</source>
        <extracomment>%1 is what the user typed, such as &quot;-l1&quot;; &quot;-%2 %3&quot; the same with a space, such as &quot;-l 1&quot;.</extracomment>
        <translation>opção desconhecida «%1»: queria dizer «-%2 %3»? Deixe um espaço entre a opção e o seu valor</translation>
    </message>
    <message>
        <source>opción desconocida «%1» (nivel-deposito --help)</source>
        <extracomment>%1 is the option as the user typed it.</extracomment>
        <translation>opção desconhecida «%1» (nivel-deposito --help)</translation>
    </message>
    <message>
        <source>falta el valor de la opción %1</source>
        <extracomment>%1 is an option, such as &quot;-l (--longitud)&quot;.</extracomment>
        <translation>falta o valor da opção %1</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>es una carpeta</source>
        <extracomment>Why a file cannot be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a folder&apos;s.</extracomment>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>es un dispositivo de bloques, no un fichero</source>
        <extracomment>Why a file cannot be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a block device&apos;s, such as a disk&apos;s.</extracomment>
        <translation>é um dispositivo de blocos, não um ficheiro</translation>
    </message>
    <message>
        <source>es un socket, no un fichero</source>
        <extracomment>Why a file cannot be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a socket&apos;s, a point of communication between programs.</extracomment>
        <translation>é um socket, não um ficheiro</translation>
    </message>
    <message>
        <source>%1 no es una carpeta</source>
        <extracomment>Why a file cannot be written: %1 is the path of the folder the file should be in.</extracomment>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>no existe la carpeta %1</source>
        <extracomment>Why a file cannot be written: %1 is the path of the folder the file should be in.</extracomment>
        <translation>não existe a pasta %1</translation>
    </message>
    <message>
        <source>es una FIFO y ningún programa está leyendo de ella</source>
        <translation>é um FIFO e nenhum programa está a ler dele</translation>
    </message>
</context>
<context>
    <name>PlatformCheck</name>
    <message>
        <source>nivel-deposito: no hay pantalla (DISPLAY no está definida o no responde); ábralo desde una sesión de escritorio o con xvfb-run
</source>
        <translation>nivel-deposito: não há ecrã (DISPLAY não está definida ou não responde); abra-o a partir de uma sessão de ambiente de trabalho ou com xvfb-run
</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>error desconocido</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>não há espaço livre no disco</translation>
    </message>
    <message>
        <source>se ha agotado la cuota de disco</source>
        <translation>a quota de disco esgotou-se</translation>
    </message>
    <message>
        <source>el fichero sería demasiado grande</source>
        <translation>o ficheiro seria demasiado grande</translation>
    </message>
    <message>
        <source>no hay permiso para escribir ahí</source>
        <translation>não há permissão para escrever aí</translation>
    </message>
    <message>
        <source>la operación no está permitida</source>
        <translation>a operação não é permitida</translation>
    </message>
    <message>
        <source>el sistema de ficheros es de solo lectura</source>
        <translation>o sistema de ficheiros é só de leitura</translation>
    </message>
    <message>
        <source>error de entrada o salida del dispositivo</source>
        <translation>erro de entrada ou saída do dispositivo</translation>
    </message>
    <message>
        <source>no existe la carpeta o el fichero</source>
        <translation>não existe a pasta ou o ficheiro</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <extracomment>Why a file could not be written, after &quot;no se puede escribir «fichero»:&quot;: the name is a folder&apos;s.</extracomment>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>o nome é demasiado longo</translation>
    </message>
    <message>
        <source>hay demasiados enlaces simbólicos en la ruta</source>
        <translation>há demasiadas ligações simbólicas no caminho</translation>
    </message>
    <message>
        <source>hay demasiados ficheros abiertos</source>
        <translation>há demasiados ficheiros abertos</translation>
    </message>
    <message>
        <source>no está abierta para escribir</source>
        <extracomment>Said of the standard output (la salida estándar, feminine), closed before the program began, after &quot;no se puede escribir en la salida estándar:&quot;.</extracomment>
        <translation>não está aberta para escrita</translation>
    </message>
    <message>
        <source>nadie lee al otro lado</source>
        <extracomment>Why a write failed: the program reading the pipe or FIFO has gone.</extracomment>
        <translation>ninguém está a ler do outro lado</translation>
    </message>
    <message>
        <source>está ocupado</source>
        <extracomment>Why a file could not be written, after &quot;no se puede escribir «fichero»:&quot;: the file (el fichero, masculine) or the device is busy.</extracomment>
        <translation>está ocupado</translation>
    </message>
    <message>
        <source>el dispositivo no existe</source>
        <extracomment>Why a file could not be written: the device the name leads to is not there.</extracomment>
        <translation>o dispositivo não existe</translation>
    </message>
    <message>
        <source>no queda memoria</source>
        <translation>não há memória livre</translation>
    </message>
    <message>
        <source>no admite escritura</source>
        <extracomment>Why a file could not be written, after &quot;no se puede escribir «fichero»:&quot;: the file or the device takes no writing.</extracomment>
        <translation>não admite escrita</translation>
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
        <translation>Diminuir</translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>Tabla de aforo</source>
        <extracomment>The name of the spreadsheet&apos;s sheet: at most 31 characters, without brackets, colons, asterisks, question marks or slashes.</extracomment>
        <translation>Tabela de arqueação</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>no se puede escribir en la salida estándar: %1</source>
        <extracomment>%1 is the reason, such as &quot;no queda espacio en el disco&quot; (context Reasons).</extracomment>
        <translation>não é possível escrever na saída padrão: %1</translation>
    </message>
</context>
<context>
    <name>StrappingChart</name>
    <message>
        <source>Volumen (millones de litros)</source>
        <translation>Volume (milhões de litros)</translation>
    </message>
    <message>
        <source>Volumen (miles de millones de litros)</source>
        <translation>Volume (milhares de milhões de litros)</translation>
    </message>
    <message>
        <source>Volumen (billones de litros)</source>
        <translation>Volume (biliões de litros)</translation>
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
        <translation>Cheio: %1 litros</translation>
    </message>
    <message>
        <source>Lectura máxima: %1 litros</source>
        <translation>Leitura máxima: %1 litros</translation>
    </message>
    <message>
        <source>Media altura (%1 cm): %2 litros</source>
        <translation>Meia altura (%1 cm): %2 litros</translation>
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
        <translation>Curva de arqueação</translation>
    </message>
    <message>
        <source>Marcada la altura de %1 cm, %2 litros</source>
        <translation>Altura marcada: %1 cm, %2 litros</translation>
    </message>
    <message numerus="yes">
        <source>Los círculos son las %n medidas de la calibración</source>
        <extracomment>Said of the curve when a calibration&apos;s readings are drawn on it; %n is how many.</extracomment>
        <translation>
            <numerusform>O círculo é a medição da calibração</numerusform>
            <numerusform>Os círculos são as %n medições da calibração</numerusform>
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
        <translation>Tabela de arqueação</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>StrappingPreview</name>
    <message>
        <source>Nivel depósito</source>
        <translation>Nível do depósito</translation>
    </message>
    <message>
        <source>no se pudo componer %1</source>
        <translation>não foi possível compor %1</translation>
    </message>
    <message>
        <source>No se pudo guardar %1 en «%2»: %3.</source>
        <translation>Não foi possível guardar %1 em «%2»: %3.</translation>
    </message>
    <message>
        <source>la tabla de aforo</source>
        <translation>a tabela de arqueação</translation>
    </message>
    <message>
        <source>Componiendo %1…</source>
        <extracomment>While a file is made, %1 what it holds (&quot;la tabla de aforo&quot;).</extracomment>
        <translation>A preparar %1…</translation>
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
        <translation>Comprimento: %1 m</translation>
    </message>
    <message>
        <source>Diámetro: %1 cm</source>
        <translation>Diâmetro: %1 cm</translation>
    </message>
    <message>
        <source>Inclinación: %1 %, medida a %2 m del fondo izquierdo</source>
        <translation>Inclinação: %1 %, medida a %2 m do tampo esquerdo</translation>
    </message>
    <message>
        <source>Capacidad: %1 litros</source>
        <translation>Capacidade: %1 litros</translation>
    </message>
    <message>
        <source>Alturas de %1 en %1 cm</source>
        <translation>Alturas de %1 em %1 cm</translation>
    </message>
    <message>
        <source>Tabla de aforo: longitud %1 m, diámetro %2 cm</source>
        <translation>Tabela de arqueação: comprimento %1 m, diâmetro %2 cm</translation>
    </message>
    <message>
        <source>Tabla de aforo: longitud %1 m, diámetro %2 cm, fondos %3</source>
        <translation>Tabela de arqueação: comprimento %1 m, diâmetro %2 cm, tampos %3</translation>
    </message>
    <message>
        <source>, inclinación %1 % medida a %2 m</source>
        <translation>, inclinação %1 % medida a %2 m</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Nivel depósito</source>
        <translation>Nível do depósito</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Icono del programa</source>
        <translation>Ícone do programa</translation>
    </message>
    <message>
        <source>Memoria física disponible:</source>
        <translation>Memória física disponível:</translation>
    </message>
    <message>
        <source>Memoria usada:</source>
        <translation>Memória usada:</translation>
    </message>
    <message>
        <source>Lo siento, no se encontró tu navegador</source>
        <translation>Não foi possível encontrar o navegador</translation>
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
        <translation>Deslocamento horizontal</translation>
    </message>
    <message>
        <source>Desplazamiento vertical</source>
        <translation>Deslocamento vertical</translation>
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
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Nivel depósito</source>
        <translation>Nível do depósito</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Tecnología de la Información</source>
        <translation>Tecnologia da Informação</translation>
    </message>
    <message>
        <source>Diseño y control</source>
        <translation>Projeto e controlo</translation>
    </message>
    <message>
        <source>Simulación </source>
        <translation>Simulação </translation>
    </message>
    <message>
        <source>LONGITUD</source>
        <translation>COMPRIMENTO</translation>
    </message>
    <message>
        <source>DIAMETRO</source>
        <translation>DIÂMETRO</translation>
    </message>
    <message>
        <source>Diámetro interior (en cm)</source>
        <translation>Diâmetro interior (em cm)</translation>
    </message>
    <message>
        <source>Longitud  depósito (en m.)</source>
        <translation>Comp. do depósito (em m)</translation>
    </message>
    <message>
        <source>ALTURA</source>
        <translation>ALTURA</translation>
    </message>
    <message>
        <source>Altura del agua (en cm)</source>
        <translation>Altura da água (em cm)</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Diámetro:</source>
        <translation>Diâmetro:</translation>
    </message>
    <message>
        <source>Longitud:</source>
        <translation>Comp.:</translation>
    </message>
    <message>
        <source>volumen depósito</source>
        <translation>volume do depósito</translation>
    </message>
    <message>
        <source>Longitud</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Diámetro</source>
        <translation>Diâmetro</translation>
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
        <translation>Nível do depósito</translation>
    </message>
    <message>
        <source>Escala de 0 a 100</source>
        <translation>Escala de 0 a 100</translation>
    </message>
    <message>
        <source>Longitud depósito (en m.)</source>
        <translation>Comprimento do depósito (em m)</translation>
    </message>
    <message>
        <source>Altura del líquido</source>
        <translation>Altura do líquido</translation>
    </message>
    <message>
        <source>Imagen del depósito</source>
        <translation>Imagem do depósito</translation>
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
        <translation>Um depósito cilíndrico está colocado na horizontal.
Uma vareta de nível permite medir a altura do
líquido. Os dados fixos são os seguintes:
D = diâmetro interior do depósito,
L = comprimento do depósito,
H = altura do líquido,
S = área molhada da secção.
A unidade do comprimento e do diâmetro é o metro.
O volume é calculado em litros.</translation>
    </message>
    <message>
        <source>Con esta ecuación se calcula
el casquete esférico correspondiente
a la parte llena de las dos semiesferas
adosadas al cilindro.

El volumen del depósito corresponde
a la suma del cilindro y el casquete
esférico.</source>
        <translation>Com esta equação calcula-se
a calote esférica correspondente
à parte cheia das duas semiesferas
unidas ao cilindro.

O volume do depósito corresponde
à soma do cilindro com a calote
esférica.</translation>
    </message>
    <message>
        <source>Diagrama: sección del depósito y fórmulas</source>
        <translation>Diagrama: secção do depósito e fórmulas</translation>
    </message>
    <message>
        <source>Diagrama: casquete esférico y fórmula</source>
        <translation>Diagrama: calote esférica e fórmula</translation>
    </message>
    <message>
        <source>Explicación del depósito</source>
        <translation>Explicação do depósito</translation>
    </message>
    <message>
        <source>Explicación del casquete esférico</source>
        <translation>Explicação da calote esférica</translation>
    </message>
</context>
<context>
    <name>TablaAforo</name>
    <message>
        <source>Tabla de aforo</source>
        <translation>Tabela de arqueação</translation>
    </message>
    <message>
        <source>Guardar &amp;CSV…</source>
        <translation>Guardar &amp;CSV…</translation>
    </message>
    <message>
        <source>Guardar la tabla en CSV</source>
        <translation>Guardar a tabela em CSV</translation>
    </message>
    <message>
        <source>Tabla CSV (*.csv)</source>
        <translation>Tabela CSV (*.csv)</translation>
    </message>
    <message>
        <source>Guardar &amp;PDF…</source>
        <translation>Guardar &amp;PDF…</translation>
    </message>
    <message>
        <source>Guardar la tabla en PDF</source>
        <translation>Guardar a tabela em PDF</translation>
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
        <translation>Guardar a vareta em PDF</translation>
    </message>
    <message>
        <source>La escala de la varilla a tamaño real, en PDF</source>
        <translation>A escala da vareta em tamanho real, em PDF</translation>
    </message>
    <message>
        <source>Vista p&amp;revia</source>
        <translation>P&amp;ré-visualizar</translation>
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
        <translation>Copia a tabela inteira, para a colar numa folha de cálculo</translation>
    </message>
    <message>
        <source>C&amp;errar</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Ações</translation>
    </message>
    <message>
        <source>El nombre del fichero debe terminar en %1: «%2».</source>
        <translation>O nome do ficheiro deve terminar em %1: «%2».</translation>
    </message>
    <message>
        <source>la tabla de aforo</source>
        <translation>a tabela de arqueação</translation>
    </message>
    <message>
        <source>la varilla</source>
        <translation>a vareta</translation>
    </message>
    <message>
        <source>Vista previa de la tabla de aforo</source>
        <translation>Pré-visualização da tabela de arqueação</translation>
    </message>
    <message>
        <source>Imprimir la tabla de aforo</source>
        <translation>Imprimir a tabela de arqueação</translation>
    </message>
    <message>
        <source>El dibujo, la tabla y la curva son los del último depósito válido: corrija el campo en rojo.</source>
        <translation>O desenho, a tabela e a curva são os do último depósito válido: corrija o campo a vermelho.</translation>
    </message>
    <message>
        <source>tabla-de-aforo</source>
        <extracomment>The start of a file&apos;s name, before the tank&apos;s heads and sizes: no blanks, no accents.</extracomment>
        <translation>tabela-de-arqueacao</translation>
    </message>
    <message>
        <source>varilla</source>
        <extracomment>The start of a file&apos;s name, before the tank&apos;s heads and sizes: no blanks, no accents.</extracomment>
        <translation>vareta</translation>
    </message>
    <message>
        <source>Copiando la tabla…</source>
        <translation>A copiar a tabela…</translation>
    </message>
    <message>
        <source>Guardar &amp;hoja de cálculo…</source>
        <translation>Guardar como f&amp;olha de cálculo…</translation>
    </message>
    <message>
        <source>Guardar la tabla en una hoja de cálculo</source>
        <translation>Guardar a tabela numa folha de cálculo</translation>
    </message>
    <message>
        <source>Hoja de cálculo (*.xlsx)</source>
        <translation>Folha de cálculo (*.xlsx)</translation>
    </message>
    <message>
        <source>La tabla y su curva para una hoja de cálculo, cada cifra un número</source>
        <translation>A tabela e a sua curva para uma folha de cálculo, cada valor um número</translation>
    </message>
    <message>
        <source>I&amp;mprimir la varilla…</source>
        <translation>I&amp;mprimir a vareta…</translation>
    </message>
    <message>
        <source>Vista previa de &amp;la varilla</source>
        <translation>Pré-visua&amp;lizar a vareta</translation>
    </message>
    <message>
        <source>Cali&amp;brar…</source>
        <translation>Cali&amp;brar…</translation>
    </message>
    <message>
        <source>Halla las medidas del depósito a partir de las lecturas de un llenado con agua</source>
        <translation>Determina as medidas do depósito a partir das leituras de um enchimento com água</translation>
    </message>
</context>
<context>
    <name>TableFiles</name>
    <message numerus="yes">
        <source>Los círculos de la curva son las %n medidas de la calibración</source>
        <extracomment>Below the tank&apos;s figures on the printed table&apos;s first page; %n is how many readings of the calibration its curve shows as rings.</extracomment>
        <translation>
            <numerusform>O círculo da curva é a medição da calibração</numerusform>
            <numerusform>Os círculos da curva são as %n medições da calibração</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TankForm</name>
    <message>
        <source>&amp;Longitud (m):</source>
        <translation>&amp;Comprimento (m):</translation>
    </message>
    <message>
        <source>Longitud del cilindro entre los fondos, en metros: de 0 en adelante (0 con fondos semiesféricos es una esfera)</source>
        <translation>Comprimento do cilindro entre os tampos, em metros: de 0 em diante (0 com tampos semiesféricos é uma esfera)</translation>
    </message>
    <message>
        <source>&amp;Diámetro (cm):</source>
        <translation>&amp;Diâmetro (cm):</translation>
    </message>
    <message>
        <source>Diámetro interior, en centímetros: mayor que 0</source>
        <translation>Diâmetro interior, em centímetros: maior que 0</translation>
    </message>
    <message>
        <source>Forma de los dos fondos del depósito</source>
        <translation>Forma dos dois tampos do depósito</translation>
    </message>
    <message>
        <source>&amp;Fondos:</source>
        <translation>&amp;Tampos:</translation>
    </message>
    <message>
        <source>&amp;Profundidad del fondo (cm):</source>
        <translation>&amp;Profundidade do tampo (cm):</translation>
    </message>
    <message>
        <source>Profundidad del fondo (cm)</source>
        <translation>Profundidade do tampo (cm)</translation>
    </message>
    <message>
        <source>&amp;Inclinación (%):</source>
        <translation>&amp;Inclinação (%):</translation>
    </message>
    <message>
        <source>Inclinación (%)</source>
        <translation>Inclinação (%)</translation>
    </message>
    <message>
        <source>Punto de &amp;medida (m):</source>
        <translation>Ponto de &amp;medição (m):</translation>
    </message>
    <message>
        <source>Punto de medida (m)</source>
        <translation>Ponto de medição (m)</translation>
    </message>
    <message>
        <source>Dónde está la varilla, en metros desde el fondo izquierdo, de 0 a la longitud; vacío, en el medio</source>
        <translation>Onde está a vareta, em metros a partir do tampo esquerdo, de 0 ao comprimento; em branco, a meio</translation>
    </message>
    <message>
        <source>en el medio</source>
        <translation>a meio</translation>
    </message>
    <message>
        <source>Pa&amp;so (cm):</source>
        <translation>Pa&amp;sso (cm):</translation>
    </message>
    <message>
        <source>Paso (cm)</source>
        <translation>Passo (cm)</translation>
    </message>
    <message>
        <source>Profundidad de cada fondo, en centímetros: la de los fondos que la toman empieza por la habitual; los demás muestran aquí la suya</source>
        <translation>Profundidade de cada tampo, em centímetros: a dos tampos que a aceitam começa pela habitual; os outros mostram aqui a sua</translation>
    </message>
    <message>
        <source>Inclinación en tanto por ciento, de -%1 a %1: positiva, el fondo izquierdo es el más bajo; vacía, a nivel</source>
        <extracomment>%1 is the steepest slope, 10.</extracomment>
        <translation>Inclinação em percentagem, de -%1 a %1: positiva, o tampo esquerdo é o mais baixo; em branco, na horizontal</translation>
    </message>
    <message>
        <source>Paso de la tabla, en centímetros: de %1 en adelante, hasta %2 filas</source>
        <extracomment>%1 is the least step, a hundredth written with the locale&apos;s separator. %2 is the most rows a table has, 100000.</extracomment>
        <translation>Passo da tabela, em centímetros: de %1 em diante, até %2 linhas</translation>
    </message>
</context>
<context>
    <name>TankOptions</name>
    <message>
        <source>%1 debe ser uno de %2, no «%3»</source>
        <extracomment>%1 is the option -f (--fondos), %2 the list of its values (words to type as they are), %3 what the user typed.</extracomment>
        <translation>%1 deve ser um de %2, não «%3»</translation>
    </message>
    <message>
        <source>esos fondos (%1) tienen su propia profundidad: quite %2</source>
        <extracomment>%1 is the heads&apos; name as typed on the command line (plano, klopper...), %2 the option --profundidad.</extracomment>
        <translation>esses tampos (%1) têm a sua própria profundidade: retire %2</translation>
    </message>
    <message>
        <source>la profundidad de cada fondo en centímetros, un número mayor que 0 y no mayor que el radio, %1</source>
        <extracomment>What --profundidad takes for a spherical cap, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the radius in centimetres.</extracomment>
        <translation>a profundidade de cada tampo em centímetros, um número maior que 0 e não maior que o raio, %1</translation>
    </message>
    <message>
        <source>la profundidad de cada fondo en centímetros, un número mayor que 0</source>
        <extracomment>What --profundidad takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>a profundidade de cada tampo em centímetros, um número maior que 0</translation>
    </message>
    <message>
        <source>la longitud en metros, un número no menor que 0</source>
        <extracomment>What -l (--longitud) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>o comprimento em metros, um número não inferior a 0</translation>
    </message>
    <message>
        <source>el diámetro interior en centímetros, un número mayor que 0</source>
        <extracomment>What -d (--diametro) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>o diâmetro interior em centímetros, um número maior que 0</translation>
    </message>
    <message>
        <source>el punto de medida en metros desde el fondo izquierdo, un número de 0 a %1, la longitud</source>
        <extracomment>What --punto takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the tank&apos;s length in metres.</extracomment>
        <translation>o ponto de medição em metros a partir do tampo esquerdo, um número de 0 a %1, o comprimento</translation>
    </message>
    <message>
        <source>un depósito sin longitud y con fondos planos no guarda nada: aumente %1 o elija otros %2</source>
        <extracomment>%1 is the option -l (--longitud), %2 the option -f (--fondos).</extracomment>
        <translation>um depósito sem comprimento e com tampos planos não contém nada: aumente %1 ou escolha outros %2</translation>
    </message>
    <message>
        <source>el depósito pasa de mil billones de litros, más de lo que se calcula al céntimo: reduzca %1 o %2</source>
        <extracomment>&quot;mil billones&quot; is 10^15 (a thousand million million); %1 is the option -l (--longitud), %2 the option -d (--diametro).</extracomment>
        <translation>o depósito passa de mil biliões de litros, mais do que se consegue calcular ao centilitro: reduza %1 ou %2</translation>
    </message>
    <message>
        <source>la inclinación en tanto por ciento, un número de -%1 a %1</source>
        <extracomment>What -i (--inclinacion) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the steepest slope, 10.</extracomment>
        <translation>a inclinação em percentagem, um número de -%1 a %1</translation>
    </message>
    <message>
        <source>el paso en centímetros, un número de %1 en adelante</source>
        <extracomment>What -p (--paso) takes, in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options); %1 is the least step, 0.01 with the system&apos;s decimal separator.</extracomment>
        <translation>o passo em centímetros, um número de %1 em diante</translation>
    </message>
    <message>
        <source>%1 «%2» no es un número entero de centésimas: las alturas se leen al centésimo de centímetro; escriba %3 o %4</source>
        <extracomment>%1 is the option -p (--paso) and %2 the step typed, which falls between two hundredths of a centimetre; %3 and %4 are the hundredths below and above it.</extracomment>
        <translation>%1 «%2» não é um número inteiro de centésimas: as alturas leem-se ao centésimo de centímetro; escreva %3 ou %4</translation>
    </message>
    <message>
        <source>el punto de medida en metros desde el fondo izquierdo, un número no menor que 0</source>
        <extracomment>What --punto takes where no length is given (calibrar finds it), in &quot;falta la opción %1: %2&quot; and &quot;%1 debe ser %2, no «%3»&quot; (context Options).</extracomment>
        <translation>o ponto de medição em metros a partir do fundo esquerdo, um número não inferior a 0</translation>
    </message>
</context>
<context>
    <name>TankSketch</name>
    <message>
        <source>Dibujo del depósito</source>
        <translation>Desenho do depósito</translation>
    </message>
    <message>
        <source>Líquido a %1 cm de %2 en la varilla</source>
        <translation>Líquido a %1 cm dos %2 cm da vareta</translation>
    </message>
    <message>
        <source>Sin depósito que dibujar</source>
        <translation>Nenhum depósito para desenhar</translation>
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
