<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!-- The windows' own words in European Portuguese, the windows' one language. -->
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Janelas</name>
    <message><source>See the search</source><translation>Ver a busca</translation></message>
    <message><source>Total cost: %1</source><translation>Custo total: %1</translation></message>
    <message><source>, after %1 %2</source><translation>, após %1 %2</translation></message>
    <message><source>search</source><translation>busca</translation></message>
    <message><source>searches</source><translation>buscas</translation></message>
    <message><source>Total cost</source><translation>Custo total</translation></message>
    <message><source>No search yet in this scenario.</source><translation>Ainda sem busca neste cenário.</translation></message>
    <message><source>%1 %2 of %3 temperature levels, %4 trials in all. The chance of keeping an exchange that costs one more mismatching night is %5 at the first level and %6 at the last. The total cost was %7 before the first search and is %8 now.</source><translation>%1 %2 de %3 níveis de temperatura, %4 tentativas ao todo. A probabilidade de manter uma troca que custe mais uma noite diferente é %5 no primeiro nível e %6 no último. O custo total era %7 antes da primeira busca e é %8 agora.</translation></message>
    <message><source>Picture of the searches</source><translation>Imagem das buscas</translation></message>
    <message><source>Point at a trial (or use the arrow keys) to see its figures; Enter zooms into its search, F5 runs the next one.</source><translation>Aponte uma tentativa (ou use as setas) para ver os seus números; Enter amplia a sua busca, F5 faz a próxima.</translation></message>
    <message><source>Search %1, level %2, temperature %3, trial %4 of %5: </source><translation>Busca %1, nível %2, temperatura %3, tentativa %4 de %5: </translation></message>
    <message><source>night %1 of house %2 exchanged with night %3 of house %4, </source><translation>noite %1 da casa %2 trocada com a noite %3 da casa %4, </translation></message>
    <message><source>cost %1 to %2 (%3); </source><translation>custo de %1 para %2 (%3); </translation></message>
    <message><source>no change</source><translation>sem mudança</translation></message>
    <message><source>the cost fell, kept without a draw.</source><translation>o custo desceu, mantida sem sorteio.</translation></message>
    <message><source>draw %1, threshold %2, %3.</source><translation>sorteio %1, limiar %2, %3.</translation></message>
    <message><source>An older search: only its summary is kept, not its trials.</source><translation>Uma busca antiga: só o seu resumo é guardado, não as suas tentativas.</translation></message>
    <message><source>kept</source><translation>mantida</translation></message>
    <message><source>undone</source><translation>desfeita</translation></message>
    <message><source>No search yet: each click on "Simulate Annealing" in the results window, or F5 here, adds one to this picture.</source><translation>Ainda sem busca: cada clique em "Simulate Annealing" na janela dos resultados, ou F5 aqui, acrescenta uma a esta imagem.</translation></message>
    <message><source>Next search</source><translation>Próxima busca</translation></message>
    <message><source>The whole run.</source><translation>A corrida inteira.</translation></message>
    <message><source>Zoomed into search %1 of %2. Backspace, or another double click, shows the whole run again; so does a new search.</source><translation>Ampliada na busca %1 de %2. Backspace, ou outro duplo clique, mostra de novo a corrida inteira; uma nova busca também.</translation></message>
    <message><source>Figures of the trial</source><translation>Números da tentativa</translation></message>
    <message><source>Save picture…</source><translation>Guardar imagem…</translation></message>
    <message><source>Could not write '%1': %2</source><translation>Não foi possível escrever '%1': %2</translation></message>
    <message><source>Save picture</source><translation>Guardar imagem</translation></message>
    <message><source>The name "%1" is that of a %2 file, but the type chosen is another. Save as %2?</source><translation>O nome "%1" é de um ficheiro %2, mas o tipo escolhido é outro. Guardar como %2?</translation></message>
    <message><source>The results window was given no scenario to show</source><translation>A janela dos resultados não recebeu nenhum cenário para mostrar</translation></message>
    <message><source>Unknown failure</source><translation>Falha desconhecida</translation></message>
    <message><source>std::bad_alloc</source><translation>Memória insuficiente</translation></message>
    <message><source>a search needs a scenario first</source><translation>uma busca precisa primeiro de um cenário</translation></message>
    <message><source>no search is running</source><translation>não há nenhuma busca em curso</translation></message>
    <message><source>no such trial</source><translation>essa tentativa não existe</translation></message>
    <message><source>Solucao must hold a solution</source><translation>Solucao tem de conter uma solução</translation></message>
    <message><source>TempInicial must be finite</source><translation>TempInicial tem de ser finita</translation></message>
</context>
</TS>
