<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!-- Qt's own words that Debian's European Portuguese catalogue (qt_pt_PT) lacks or misspells:
     the standard buttons of Qt 6's dialogs, and what the file dialog shows and tells a screen
     reader. Loaded after it, so asked first, while the program's save dialog is open. -->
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
    <message><source>Look in:</source><translation>Procurar em:</translation></message>
    <message><source>Files of type:</source><translation>Ficheiros do tipo:</translation></message>
    <message><source>Go back</source><translation>Recuar</translation></message>
    <message><source>Go forward</source><translation>Avançar</translation></message>
    <message><source>Go to the parent directory</source><translation>Ir para a pasta mãe</translation></message>
    <message><source>Create a New Folder</source><translation>Criar uma nova pasta</translation></message>
    <message><source>New Folder</source><translation>Nova pasta</translation></message>
    <message><source>&amp;New Folder</source><translation>&amp;Nova pasta</translation></message>
    <message><source>Change to list view mode</source><translation>Mudar para a vista em lista</translation></message>
    <message><source>Change to detail view mode</source><translation>Mudar para a vista detalhada</translation></message>
    <message><source>List of places and bookmarks</source><translation>Lista de locais e marcadores</translation></message>
    <message><source>Files</source><translation>Ficheiros</translation></message>
    <message><source>Sidebar</source><translation>Barra lateral</translation></message>
    <message><source>Show </source><translation>Mostrar </translation></message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message><source>Computer</source><translation>Computador</translation></message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message><source>Folder</source><translation>Pasta</translation></message>
</context>
</TS>
