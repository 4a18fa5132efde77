<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>velmora::HidOpenError</name>
    <message>
        <source>Nie można otworzyć urządzenia %1.</source>
        <translation>Cannot open the device %1.</translation>
    </message>
    <message>
        <source>Nie można otworzyć urządzenia %1: %2</source>
        <extracomment>%1 is the device (such as /dev/hidraw3), %2 the system&apos;s reason.</extracomment>
        <translation>Cannot open the device %1: %2</translation>
    </message>
    <message>
        <source>Brak uprawnień do urządzenia %1. Zainstaluj regułę udev %2 (TAG+=&quot;uaccess&quot;) z folderu programu poleceniem:
%3
a następnie odłącz i podłącz centralę.</source>
        <extracomment>%1 is the device, %2 the rule&apos;s file name, %3 the commands that install it (kept as they are).</extracomment>
        <translation>No permission to open the device %1. Install the udev rule %2 (TAG+=&quot;uaccess&quot;) from the program&apos;s folder with the command:
%3
then unplug the unit and plug it in again.</translation>
    </message>
</context>
<context>
    <name>velmora::hid::HidapiBackend</name>
    <message>
        <source>nie udało się jej uruchomić</source>
        <translation>it could not be started</translation>
    </message>
    <message>
        <source>Biblioteka HID nie działa: %1, nie można szukać central.</source>
        <extracomment>%1 is what the HID library said, or &quot;nie udało się jej uruchomić&quot; (it could not be started).</extracomment>
        <translation>The HID library does not work: %1; units cannot be searched for.</translation>
    </message>
</context>
</TS>
