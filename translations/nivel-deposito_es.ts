<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>CalibrationReport</name>
    <message numerus="yes">
        <source>hacen falta al menos %n medidas para hallar lo que no se conoce del depósito, y hay %1</source>
        <extracomment>%n is the fewest measurements needed (the measures to find and two); %1 how many there are.</extracomment>
        <translation>
            <numerusform>hace falta al menos %n medida para hallar lo que no se conoce del depósito, y hay %1</numerusform>
            <numerusform>hacen falta al menos %n medidas para hallar lo que no se conoce del depósito, y hay %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Depósito hallado a partir de %n lecturas, cada medida con su incertidumbre típica:</source>
        <translation>
            <numerusform>Depósito hallado a partir de %n lectura, cada medida con su incertidumbre típica:</numerusform>
            <numerusform>Depósito hallado a partir de %n lecturas, cada medida con su incertidumbre típica:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Depósito dado, sin medidas que hallar, comprobado con %n lecturas.</source>
        <extracomment>%n is how many measurements were read.</extracomment>
        <translation>
            <numerusform>Depósito dado, sin medidas que hallar, comprobado con %n lectura.</numerusform>
            <numerusform>Depósito dado, sin medidas que hallar, comprobado con %n lecturas.</numerusform>
        </translation>
    </message>
</context>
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
<context>
    <name>StrappingCurve</name>
    <message numerus="yes">
        <source>Los círculos son las %n medidas de la calibración</source>
        <extracomment>Said of the curve when a calibration&apos;s readings are drawn on it; %n is how many.</extracomment>
        <translation>
            <numerusform>El círculo es la medida de la calibración</numerusform>
            <numerusform>Los círculos son las %n medidas de la calibración</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableFiles</name>
    <message numerus="yes">
        <source>Los círculos de la curva son las %n medidas de la calibración</source>
        <extracomment>Below the tank&apos;s figures on the printed table&apos;s first page; %n is how many readings of the calibration its curve shows as rings.</extracomment>
        <translation>
            <numerusform>El círculo de la curva es la medida de la calibración</numerusform>
            <numerusform>Los círculos de la curva son las %n medidas de la calibración</numerusform>
        </translation>
    </message>
</context>
</TS>
