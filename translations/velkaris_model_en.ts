<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>DataSets</name>
    <message>
        <source>Каллипп, ок. 330 до н. э.</source>
        <translation>Callippus, c. 330 BC</translation>
    </message>
    <message>
        <source>ок. 330 до н. э.</source>
        <translation>c. 330 BC</translation>
    </message>
    <message>
        <source>Гиппарх, II в. до н. э. (Альмагест III.4)</source>
        <translation>Hipparchus, 2nd century BC (Almagest III.4)</translation>
    </message>
    <message>
        <source>II в. до н. э.</source>
        <translation>2nd century BC</translation>
    </message>
    <message>
        <source>аль-Баттани, IX в. (по Копернику)</source>
        <translation>al-Battani, 9th century (as given by Copernicus)</translation>
    </message>
    <message>
        <source>IX в.</source>
        <translation>9th century</translation>
    </message>
    <message>
        <source>папирус «Искусство Евдокса»</source>
        <translation>&quot;Art of Eudoxus&quot; papyrus</translation>
    </message>
    <message>
        <source>Птолемей, Альмагест III.4 (Heiberg 1898, с. 233–239)</source>
        <translation>Ptolemy, Almagest III.4 (Heiberg 1898, pp. 233–239)</translation>
    </message>
    <message>
        <source>Коперник, De revolutionibus III.16</source>
        <translation>Copernicus, De revolutionibus III.16</translation>
    </message>
</context>
<context>
    <name>SolarTheories</name>
    <message>
        <source>Птолемей, Альмагест</source>
        <translation>Ptolemy, Almagest</translation>
    </message>
    <message>
        <source>Птолемей, Альмагест III.1–III.7</source>
        <translation>Ptolemy, Almagest III.1–III.7</translation>
    </message>
    <message>
        <source>Маймонид, Мишне Тора</source>
        <translation>Maimonides, Mishneh Torah</translation>
    </message>
    <message>
        <source>Маймонид, Мишне Тора, Законы освящения месяца 12–13</source>
        <translation>Maimonides, Mishneh Torah, Hilkhot Kiddush ha-Hodesh 12–13</translation>
    </message>
</context>
</TS>
