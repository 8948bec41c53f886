<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!-- Qt's own words that Debian's European Portuguese catalogue (qt_pt_PT) lacks: the standard
     buttons of Qt 6's dialogs. Loaded after it, while the program's save dialog is open. -->
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>QPlatformTheme</name>
    <message><source>OK</source><translation>OK</translation></message>
    <message><source>Save</source><translation>Guardar</translation></message>
    <message><source>Open</source><translation>Abrir</translation></message>
    <message><source>Cancel</source><translation>Cancelar</translation></message>
    <message><source>Close</source><translation>Fechar</translation></message>
    <message><source>&amp;Yes</source><translation>&amp;Sim</translation></message>
    <message><source>&amp;No</source><translation>&amp;Não</translation></message>
</context>
<context>
    <name>QFileDialog</name>
    <message><source>&amp;Save</source><translation>&amp;Guardar</translation></message>
    <message><source>&amp;Open</source><translation>&amp;Abrir</translation></message>
</context>
</TS>
