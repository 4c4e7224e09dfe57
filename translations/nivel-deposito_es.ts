<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>%1 %2 daría %n marcas en la varilla, y deben ser de 2 a %3</source>
        <extracomment>%1 %2 are the option --cada and its value; %n is the marks it would give, fewer than two (one has a message of its own); %3 is the most marks a dipstick takes.</extracomment>
        <translation>
            <numerusform>%1 %2 daría %n marca en la varilla, y deben ser de 2 a %3</numerusform>
            <numerusform>%1 %2 daría %n marcas en la varilla, y deben ser de 2 a %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DipstickPages</name>
    <message numerus="yes">
        <source>Una marca cada %1 litros.</source>
        <extracomment>%1 is the step in litres, written as on the marks: the singular form is for a step of exactly 1, the plural for any other (2, 2.5, 0.5).</extracomment>
        <translation>
            <numerusform>Una marca cada %1 litro.</numerusform>
            <numerusform>Una marca cada %1 litros.</numerusform>
        </translation>
    </message>
</context>
</TS>
