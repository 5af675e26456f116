<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="ru_RU">
<context>
    <name>FailureTrap</name>
    <message>
        <source>Dovan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите правильно данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velkaris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внутренняя ошибка программы: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Velkaris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Десятичное значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать все значения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать в шестидесятеричной записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Весна, дни</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10-&gt;60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лето, дни</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Весна, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лето, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рассчитать параметры для</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> дней в году</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alfa+ = 1C =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alfa- = d2 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin (Alfa+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin (Alfa-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tg (AlfaA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlfaA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eks2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>задать для весны и лета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дни</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>углы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60-&gt;10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>части</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>минуты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>секунды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>терции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кварты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>квинты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin(Alfa+)=1K=OE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin(Alfa-) =2d=TE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T- центр мира (Земля)       OA=1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-2 весна   2-3 лето  3-4 осень  4-1 зима</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разложить значение поля «%1» на шесть шестидесятеричных разрядов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Собрать шесть шестидесятеричных разрядов в поле «%1»</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Справка по работе программы Velkaris1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               Программа Velkaris вычисляет параметры орбиты Земли по продолжительности двух времён года — весны и лета. Она следует классической теории простого эксцентра, которая описывает видимое неравномерное движение Солнца вокруг Земли и равносильна теории эпицикла, движущегося по деференту. В этой теории Солнце равномерно движется по эксцентру, центр которого O смещён от центра мира, где находится Земля, на эксцентриситет эксцентра — отрезок OT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Из центра эклиптики (центра мира) T, где находится Земля, видно, что в своём афелии A Солнце движется медленнее, чем в перигелии D. Для гелиоцентрической орбиты Земли вокруг Солнца верно то же самое, только точка A тогда — перигелий Земли, а D — её афелий. На рисунке точка 1 отмечает весеннее равноденствие (начало весны), точка 2 — летнее солнцестояние (начало лета), точка 3 — осеннее равноденствие (начало осени), точка 4 — зимнее солнцестояние (начало зимы).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Расчёт начинается с того, что продолжительности весны (дуга 1-2) и лета (дуга 2-3) переводятся в градусы по длине года: для классических 94,5 и 92,5 суток при годе в 365,25 суток получается 93,14 и 91,17 градуса. Их сумма без 180 градусов, делённая пополам, даёт 2,156 градуса — это дуга 1-C (Alfa+). Угол весны без 90 градусов и без дуги 1-C даёт дугу d-2 (Alfa-), 0,986 градуса. Если радиус эксцентра принять за единицу (OA=1), отрезки 1-K = O-E и 2-N = T-E равны синусам этих двух дуг.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  По теореме Пифагора находится гипотенуза T-O: это и есть эксцентриситет эксцентра (Eks2). Зная три стороны треугольника TOE, угол 1TA — долготу афелия (AlfaA) — находят из отношения любых двух из них. Древние астрономы давали свои данные в шестидесятеричных числах, поэтому программа переводит такие данные в десятичные (кнопка «60-&gt;10»), а любой десятичный результат можно перевести в шестидесятеричные доли (кнопки «10-&gt;60»), чтобы сравнить его с древними расчётами. Любое поле принимает и значение, записанное в шестидесятеричной записи, например «93;8,30» или «93°8′30″».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                           Желаем успехов и ясного неба! Проект Velkaris.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velkaris — свободная программа, распространяется по лицензии MIT. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velkaris %1, проект Velkaris, 2010.  См. файл README.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
