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
    <name>PtolemyRoute</name>
    <message>
        <source>Дуга весны</source>
        <translation>Arc of spring</translation>
    </message>
    <message>
        <source>Дуга лета</source>
        <translation>Arc of summer</translation>
    </message>
    <message>
        <source>Сумма дуг</source>
        <translation>Sum of the arcs</translation>
    </message>
    <message>
        <source>Избыток над 180°</source>
        <translation>Excess over 180°</translation>
    </message>
    <message>
        <source>Хорда избытка</source>
        <translation>Chord of the excess</translation>
    </message>
    <message>
        <source>O-E</source>
        <translation>O-E</translation>
    </message>
    <message>
        <source>Alfa+</source>
        <translation>Alfa+</translation>
    </message>
    <message>
        <source>Alfa-</source>
        <translation>Alfa-</translation>
    </message>
    <message>
        <source>Удвоенная Alfa-</source>
        <translation>Twice Alfa-</translation>
    </message>
    <message>
        <source>Хорда удвоенной Alfa-</source>
        <translation>Chord of twice Alfa-</translation>
    </message>
    <message>
        <source>T-E</source>
        <translation>T-E</translation>
    </message>
    <message>
        <source>Эксцентриситет T-O</source>
        <translation>Eccentricity T-O</translation>
    </message>
    <message>
        <source>T-E при T-O = 120</source>
        <translation>T-E, with T-O = 120</translation>
    </message>
    <message>
        <source>Дуга по хорде T-E</source>
        <translation>Arc subtended by T-E</translation>
    </message>
    <message>
        <source>Угол TOE</source>
        <translation>Angle TOE</translation>
    </message>
    <message>
        <source>Долгота апогея</source>
        <translation>Longitude of the apogee</translation>
    </message>
    <message>
        <source>Дуга осени</source>
        <translation>Arc of autumn</translation>
    </message>
    <message>
        <source>Дуга зимы</source>
        <translation>Arc of winter</translation>
    </message>
    <message>
        <source>Осень, дни</source>
        <translation>Autumn, days</translation>
    </message>
    <message>
        <source>Зима, дни</source>
        <translation>Winter, days</translation>
    </message>
    <message>
        <source>Эксцентриситет в частях 120</source>
        <translation>Eccentricity (hypotenuse 120)</translation>
    </message>
    <message>
        <source>Дуга по хорде эксцентриситета</source>
        <translation>Arc subtended by the eccentricity</translation>
    </message>
    <message>
        <source>Наибольшее уравнение</source>
        <translation>Greatest equation of anomaly</translation>
    </message>
    <message>
        <source>Средняя аномалия при нём</source>
        <translation>Mean anomaly at the greatest equation of anomaly</translation>
    </message>
    <message>
        <source>дуга больше 180°, вне таблицы хорд</source>
        <translation>arc above 180°, beyond the table of chords</translation>
    </message>
    <message>
        <source>хорда больше 120, вне таблицы хорд</source>
        <translation>chord above 120, beyond the table of chords</translation>
    </message>
    <message>
        <source>деление на нуль</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>число слишком велико</source>
        <translation>number too large</translation>
    </message>
    <message>
        <source>дуга не больше 0°, такого времени года не бывает</source>
        <translation>an arc of 0° or less, which no season has</translation>
    </message>
    <message>
        <source>дуга не меньше 180°, противоположному времени года не остаётся дуги (эксцентриситет не меньше радиуса)</source>
        <translation>an arc of 180° or more, which leaves the opposite season none (an eccentricity of the whole radius or more)</translation>
    </message>
</context>
<context>
    <name>SunRoute</name>
    <message>
        <source>Дней от эпохи</source>
        <translation>Days since the epoch</translation>
    </message>
    <message>
        <source>И часов</source>
        <translation>And hours</translation>
    </message>
    <message>
        <source>Среднее движение за день</source>
        <translation>Mean motion in a day</translation>
    </message>
    <message>
        <source>Среднее движение за это время</source>
        <translation>Mean motion in that time</translation>
    </message>
    <message>
        <source>Средняя долгота в эпоху</source>
        <translation>Mean longitude at the epoch</translation>
    </message>
    <message>
        <source>Средняя долгота</source>
        <translation>Mean longitude</translation>
    </message>
    <message>
        <source>Долгота апогея</source>
        <translation>Longitude of the apogee</translation>
    </message>
    <message>
        <source>Аномалия от апогея</source>
        <translation>Anomaly from the apogee</translation>
    </message>
    <message>
        <source>Уравнение аномалии по формуле</source>
        <translation>Equation of anomaly by the formula</translation>
    </message>
    <message>
        <source>Истинная долгота</source>
        <translation>True longitude</translation>
    </message>
    <message>
        <source>Уравнение аномалии по таблице</source>
        <translation>Equation of anomaly from the table</translation>
    </message>
    <message>
        <source>Истинная долгота по таблице</source>
        <translation>True longitude by the table</translation>
    </message>
</context>
</TS>
