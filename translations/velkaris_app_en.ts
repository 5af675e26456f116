<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>velkaris::CommandLine</name>
    <message>
        <source>Печатает эти параметры и завершается, не открывая окна.</source>
        <translation>Prints these options and ends, without opening a window.</translation>
    </message>
    <message>
        <source>Печатает эти параметры и параметры Qt и завершается.</source>
        <translation>Prints these options and those of Qt, and ends.</translation>
    </message>
    <message>
        <source>Печатает версию и завершается, не открывая окна.</source>
        <translation>Prints the version and ends, without opening a window.</translation>
    </message>
    <message>
        <source>Язык окон, %1, вместо языка рабочего стола.</source>
        <translation>The language of the windows, %1, in place of the desktop&apos;s.</translation>
    </message>
    <message>
        <source>Qt: модуль платформы: xcb, wayland, offscreen, ...</source>
        <translation>Qt: the platform plugin: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>Qt: папка модулей платформы.</source>
        <translation>Qt: the folder of the platform plugins.</translation>
    </message>
    <message>
        <source>Qt: тема платформы.</source>
        <translation>Qt: the platform theme.</translation>
    </message>
    <message>
        <source>Qt: загружает общий модуль, например устройства ввода.</source>
        <translation>Qt: loads a generic plugin, an input device&apos;s.</translation>
    </message>
    <message>
        <source>Qt: размер и место главного окна, как 700x500+10+20.</source>
        <translation>Qt: the main window&apos;s size and place, as 700x500+10+20.</translation>
    </message>
    <message>
        <source>Qt: заголовок главного окна.</source>
        <translation>Qt: the main window&apos;s caption.</translation>
    </message>
    <message>
        <source>Qt: значок главного окна.</source>
        <translation>Qt: the main window&apos;s icon.</translation>
    </message>
    <message>
        <source>Qt: стиль элементов, который окна заменяют своим.</source>
        <translation>Qt: a widget style, which the windows leave for their own.</translation>
    </message>
    <message>
        <source>Qt: таблица стилей для окон.</source>
        <translation>Qt: a style sheet for the windows.</translation>
    </message>
    <message>
        <source>Qt: располагает окна справа налево.</source>
        <translation>Qt: lays the windows out from right to left.</translation>
    </message>
    <message>
        <source>Qt: восстанавливает сеанс диспетчера сеансов.</source>
        <translation>Qt: restores a session of the session manager.</translation>
    </message>
    <message>
        <source>Qt: печатает в конце, сколько элементов осталось.</source>
        <translation>Qt: prints, at the end, how many widgets were left.</translation>
    </message>
    <message>
        <source>Qt: загружает библиотеку testability.</source>
        <translation>Qt: loads the testability library.</translation>
    </message>
    <message>
        <source>Qt: настройки отладчика QML.</source>
        <translation>Qt: the settings of the QML debugger.</translation>
    </message>
    <message>
        <source>Qt в X11: дисплей X, как :0.</source>
        <translation>Qt on X11: the X display, as :0.</translation>
    </message>
    <message>
        <source>Qt в X11: то же, что --qwindowgeometry.</source>
        <translation>Qt on X11: as --qwindowgeometry.</translation>
    </message>
    <message>
        <source>Qt в X11: то же, что --qwindowtitle.</source>
        <translation>Qt on X11: as --qwindowtitle.</translation>
    </message>
    <message>
        <source>Qt в X11: то же, что --qwindowicon.</source>
        <translation>Qt on X11: as --qwindowicon.</translation>
    </message>
    <message>
        <source>Qt в X11: имя экземпляра окон.</source>
        <translation>Qt on X11: the windows&apos; instance name.</translation>
    </message>
    <message>
        <source>Qt в X11: номер визуала X.</source>
        <translation>Qt on X11: the id of the X visual.</translation>
    </message>
    <message>
        <source>Qt в X11: никогда не захватывает мышь и клавиатуру.</source>
        <translation>Qt on X11: never grabs the mouse or the keyboard.</translation>
    </message>
    <message>
        <source>Qt в X11: захватывает их и под отладчиком.</source>
        <translation>Qt on X11: grabs them even under a debugger.</translation>
    </message>
    <message>
        <source>velkaris: нет дисплея, на котором открыть окно (DISPLAY и WAYLAND_DISPLAY пусты или недоступны); те же расчёты в терминале делает velkaris-calc.</source>
        <translation>velkaris: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are empty or cannot be reached); velkaris-calc makes the same calculations in a terminal.</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Модель простого эксцентра Солнца (апогей и эксцентриситет) по продолжительности весны и лета.
Те же расчёты в командной строке делает velkaris-calc(1).</source>
        <translation>The Sun&apos;s simple eccentric model (apogee and eccentricity) from the lengths of spring and summer.
velkaris-calc(1) makes the same calculations from the command line.</translation>
    </message>
</context>
</TS>
