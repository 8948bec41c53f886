<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!-- The picture's words in European Portuguese, for the windows; the companion draws it in English. -->
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Grafico</name>
    <message><source>action</source><translation>ação</translation></message>
    <message><source>actions</source><translation>ações</translation></message>
    <message><source>scenario</source><translation>cenário</translation></message>
    <message><source>scenarios</source><translation>cenários</translation></message>
    <message><source>search</source><translation>busca</translation></message>
    <message><source>searches</source><translation>buscas</translation></message>
    <message><source>trial</source><translation>tentativa</translation></message>
    <message><source>trials</source><translation>tentativas</translation></message>
    <message><source>nights (of %1) whose artist's style differs</source><translation>noites (de %1) cujo artista tem estilo diferente</translation></message>
    <message><source>all houses: %1, the same after every trial</source><translation>todas as casas: %1, o mesmo após cada tentativa</translation></message>
    <message><source>all houses: %1 to %2</source><translation>todas as casas: de %1 a %2</translation></message>
    <message><source>Each house's mismatching nights at the end of each search</source><translation>Noites diferentes de cada casa no fim de cada busca</translation></message>
    <message><source>Each house's mismatching nights after each trial</source><translation>Noites diferentes de cada casa após cada tentativa</translation></message>
    <message><source>%1 (%2, %3), %4; total %5 after the first action, %6 after the last</source><translation>%1 (%2, %3), %4; total %5 após a primeira ação, %6 após a última</translation></message>
    <message><source>. No exchange changed the cost, so each was kept; the top panel shows what the temperature would do to one that did.</source><translation>. Nenhuma troca mudou o custo, por isso todas foram mantidas; o painel de cima mostra o que a temperatura faria a uma que mudasse.</translation></message>
    <message><source> Over %1 searches, each is summed up.</source><translation> Acima de %1 buscas, cada uma é resumida.</translation></message>
    <message><source>Simulated annealing: %1 of scenario 1</source><translation>Recozimento simulado: %1 do cenário 1</translation></message>
    <message><source>Simulated annealing: %1 over %2</source><translation>Recozimento simulado: %1 em %2</translation></message>
    <message><source>scenario %1, search %2</source><translation>cenário %1, busca %2</translation></message>
    <message><source>search %1</source><translation>busca %1</translation></message>
    <message><source>searches, counted across the run (%1 trials a search)</source><translation>buscas, contadas ao longo da execução (%1 tentativas por busca)</translation></message>
    <message><source>trial, counted across the run (%1 a search, %2 a level)</source><translation>tentativa, contada ao longo da execução (%1 por busca, %2 por nível)</translation></message>
    <message><source>Chance of keeping an exchange that costs more, e^(-increase / T), as each search starts and ends</source><translation>Probabilidade de manter uma troca que custe mais, e^(-aumento / T), no início e no fim de cada busca</translation></message>
    <message><source>Chance of keeping an exchange that costs more: e^(-increase / T), one step per level</source><translation>Probabilidade de manter uma troca que custe mais: e^(-aumento / T), um degrau por nível</translation></message>
    <message><source>Temperature at each search's first and last level</source><translation>Temperatura no primeiro e no último nível de cada busca</translation></message>
    <message><source>Temperature, falling level by level</source><translation>Temperatura, a descer nível a nível</translation></message>
    <message><source>Per search: the share of draws kept, and of draws below what a costlier exchange would meet</source><translation>Por busca: a parte dos sorteios mantidos, e dos abaixo do limiar de uma troca mais cara</translation></message>
    <message><source>Each exchange's draw r/10^8 against its threshold: kept if below</source><translation>Sorteio r/10^8 de cada troca face ao seu limiar: mantida se abaixo</translation></message>
    <message><source>Each draw r/10^8 against its threshold, kept if below: 1 here, as no exchange changed the cost</source><translation>Cada sorteio r/10^8 face ao seu limiar, mantida se abaixo: aqui 1, pois nenhuma troca mudou o custo</translation></message>
    <message><source>chance kept</source><translation>probabilidade</translation></message>
    <message><source>+%1, at the first level</source><translation>+%1, no primeiro nível</translation></message>
    <message><source>+%1, at the last level</source><translation>+%1, no último nível</translation></message>
    <message><source>one more mismatch (+%1)</source><translation>mais uma diferença (+%1)</translation></message>
    <message><source>ten more (+%1)</source><translation>mais dez (+%1)</translation></message>
    <message><source>first level's T</source><translation>T do primeiro nível</translation></message>
    <message><source>last level's T</source><translation>T do último nível</translation></message>
    <message><source>temperature T</source><translation>temperatura T</translation></message>
    <message><source>T (cost units)</source><translation>T (unidades de custo)</translation></message>
    <message><source>share of draws kept</source><translation>parte dos sorteios mantidos</translation></message>
    <message><source>below +%1's threshold</source><translation>abaixo do limiar de +%1</translation></message>
    <message><source>share kept</source><translation>parte mantida</translation></message>
    <message><source>actual threshold</source><translation>limiar real</translation></message>
    <message><source>had it cost +%1</source><translation>se custasse +%1</translation></message>
    <message><source>draw, kept</source><translation>sorteio, mantida</translation></message>
    <message><source>draw, undone</source><translation>sorteio, desfeita</translation></message>
    <message><source>draw, threshold</source><translation>sorteio, limiar</translation></message>
</context>
</TS>
