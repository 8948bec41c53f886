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
    <message><source>Experiment…</source><translation>Experimentar…</translation></message>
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
<context>
    <name>TJanelaDoLaboratorio</name>
    <message><source>Instance</source><translation>Instância</translation></message>
    <message><source>The artists, the nights of each house and the placement the run starts from: the program's own, or one generated from a seed at other sizes.</source><translation>Os artistas, as noites de cada casa e a colocação de onde a corrida parte: a do programa, ou uma gerada a partir de uma semente noutros tamanhos.</translation></message>
    <message><source>&amp;Instance:</source><translation>&amp;Instância:</translation></message>
    <message><source>built-in (embutida)</source><translation>a do programa (embutida)</translation></message>
    <message><source>generated (gerada)</source><translation>gerada de uma semente (gerada)</translation></message>
    <message><source>Instance &amp;seed:</source><translation>Se&amp;mente da instância:</translation></message>
    <message><source>&amp;Houses:</source><translation>Ca&amp;sas:</translation></message>
    <message><source>&amp;Nights:</source><translation>&amp;Noites:</translation></message>
    <message><source>&amp;Artists:</source><translation>&amp;Artistas:</translation></message>
    <message><source>St&amp;yles:</source><translation>Es&amp;tilos:</translation></message>
    <message><source>Start from the open scenario's placement</source><translation>Partir da colocação do cenário aberto</translation></message>
    <message><source>Penalty rule</source><translation>Regra da penalidade</translation></message>
    <message><source>What the penalty counts, and so what an exchange of nights can change in the cost.</source><translation>O que a penalidade conta, e por isso o que uma troca de noites pode mudar no custo.</translation></message>
    <message><source>&amp;Rule:</source><translation>Re&amp;gra:</translation></message>
    <message><source>none (nenhuma)</source><translation>sem penalidade (nenhuma)</translation></message>
    <message><source>an artist again in a house (repeticao)</source><translation>um artista de novo numa casa (repeticao)</translation></message>
    <message><source>one style on two nights in a row (vizinhas)</source><translation>um estilo em duas noites seguidas (vizinhas)</translation></message>
    <message><source>both (ambas)</source><translation>as duas (ambas)</translation></message>
    <message><source>Schedule</source><translation>Esquema</translation></message>
    <message><source>How the temperature falls: from the start to the end, times the factor at each level, with so many trials a level; and what each part of the cost weighs.</source><translation>Como a temperatura desce: do início ao fim, multiplicada pelo fator a cada nível, com tantas tentativas por nível; e quanto pesa cada parte do custo.</translation></message>
    <message><source>Start &amp;temperature:</source><translation>Temperatura inicial:</translation></message>
    <message><source>&amp;End temperature:</source><translation>Temperatura final:</translation></message>
    <message><source>&amp;Factor:</source><translation>Fator:</translation></message>
    <message><source>Trials &amp;per level:</source><translation>Tentativas por níve&amp;l:</translation></message>
    <message><source>St&amp;yle weight:</source><translation>Peso do estilo:</translation></message>
    <message><source>Pena&amp;lty weight:</source><translation>Peso da penalidade:</translation></message>
    <message><source>The program's &amp;schedule</source><translation>&amp;Esquema do programa</translation></message>
    <message><source>Run</source><translation>Corrida</translation></message>
    <message><source>One run seen trial by trial: the current and the best cost, each worse exchange that was kept, the temperature, and the gap to the optimum.</source><translation>Uma corrida vista tentativa a tentativa: o custo atual e o melhor, cada troca pior que foi mantida, a temperatura e a distância ao ótimo.</translation></message>
    <message><source>&amp;Kind of run:</source><translation>Tipo &amp;de corrida:</translation></message>
    <message><source>annealing (recozimento)</source><translation>recozimento simulado (recozimento)</translation></message>
    <message><source>temperature 0 (descida)</source><translation>temperatura 0 (descida)</translation></message>
    <message><source>random restarts (reinicios)</source><translation>reinícios ao acaso (reinicios)</translation></message>
    <message><source>R&amp;un seed:</source><translation>Semente da corrida:</translation></message>
    <message><source>&amp;Run</source><translation>&amp;Correr</translation></message>
    <message><source>One s&amp;tep</source><translation>&amp;Um passo</translation></message>
    <message><source>To the en&amp;d</source><translation>Até ao &amp;fim</translation></message>
    <message><source>Start a&amp;gain</source><translation>&amp;Recomeçar</translation></message>
    <message><source>The choices have changed since this run began: the next &quot;Run&quot;, &quot;One step&quot; or &quot;To the end&quot; (or &quot;Start again&quot;) starts a new run with them.</source><translation>As escolhas mudaram desde que esta corrida começou: o próximo &quot;Correr&quot;, &quot;Um passo&quot; ou &quot;Até ao fim&quot; (ou &quot;Recomeçar&quot;) começa uma corrida nova com elas.</translation></message>
    <message><source>Compare</source><translation>Comparar</translation></message>
    <message><source>Each row is one kind of run on one schedule over many seeds: the best, mean and worst of the runs' best costs, how many reached the optimum, the worse exchanges kept per run, and the spread of the final costs.</source><translation>Cada linha é um tipo de corrida num esquema, sobre muitas sementes: o melhor, a média e o pior dos melhores custos das corridas, quantas chegaram ao ótimo, as trocas piores mantidas por corrida e a dispersão dos custos finais.</translation></message>
    <message><source>annealing</source><translation>recozimento</translation></message>
    <message><source>temperature 0</source><translation>temperatura 0</translation></message>
    <message><source>restarts</source><translation>reinícios</translation></message>
    <message><source>Sc&amp;hedules, one a line:</source><translation>Esquemas, um por lin&amp;ha:</translation></message>
    <message><source>Seed&amp;s:</source><translation>Sementes:</translation></message>
    <message><source>&amp;Compare</source><translation>C&amp;omparar</translation></message>
</context>
<context>
    <name>Laboratorio</name>
    <message><source>Message</source><translation>Mensagem</translation></message>
    <message><source>Picture of the run</source><translation>Imagem da corrida</translation></message>
    <message><source>Picture of the comparison</source><translation>Imagem da comparação</translation></message>
    <message><source>The laboratory refused the instance: %1</source><translation>O laboratório recusou a instância: %1</translation></message>
    <message><source>&amp;Run</source><translation>&amp;Correr</translation></message>
    <message><source>&amp;Pause</source><translation>&amp;Pausar</translation></message>
    <message><source>No run yet: &quot;Run&quot;, &quot;One step&quot; or &quot;To the end&quot; starts the choices' run.</source><translation>Ainda sem corrida: &quot;Correr&quot;, &quot;Um passo&quot; ou &quot;Até ao fim&quot; começa a corrida das escolhas.</translation></message>
    <message><source>Trial %1 of %2; current cost %3, best %4; temperature %5; worse exchanges kept %6.</source><translation>Tentativa %1 de %2; custo atual %3, melhor %4; temperatura %5; trocas piores mantidas %6.</translation></message>
    <message><source>Proven optimum %1: the best is %2 above it.</source><translation>Ótimo provado %1: o melhor está %2 acima dele.</translation></message>
    <message><source>Lower bound %1 (no exact method for this rule; the optimum may lie above it): the best is %2 above it.</source><translation>Limite inferior %1 (esta regra não tem método exato; o ótimo pode estar acima dele): o melhor está %2 acima dele.</translation></message>
    <message><source>The last exchange raised the cost and was kept.</source><translation>A última troca subiu o custo e foi mantida.</translation></message>
    <message><source>The last exchange was kept.</source><translation>A última troca foi mantida.</translation></message>
    <message><source>The last exchange was undone.</source><translation>A última troca foi desfeita.</translation></message>
    <message><source>The run has ended.</source><translation>A corrida terminou.</translation></message>
    <message><source>&amp;Compare</source><translation>C&amp;omparar</translation></message>
    <message><source>Comparison stopped.</source><translation>Comparação parada.</translation></message>
    <message><source>Choose at least one kind of run to compare.</source><translation>Escolha pelo menos um tipo de corrida para comparar.</translation></message>
    <message><source>The laboratory refused the comparison: %1</source><translation>O laboratório recusou a comparação: %1</translation></message>
    <message><source>&amp;Stop</source><translation>&amp;Parar</translation></message>
    <message><source>run</source><translation>corrida</translation></message>
    <message><source>schedule</source><translation>esquema</translation></message>
    <message><source>trials</source><translation>tentativas</translation></message>
    <message><source>optimum</source><translation>ótimo</translation></message>
    <message><source>best</source><translation>melhor</translation></message>
    <message><source>mean</source><translation>média</translation></message>
    <message><source>worst</source><translation>pior</translation></message>
    <message><source>reached</source><translation>chegaram</translation></message>
    <message><source>of</source><translation>de</translation></message>
    <message><source>worse/run</source><translation>piores/corrida</translation></message>
    <message><source>least final</source><translation>menor final</translation></message>
    <message><source>median final</source><translation>mediana final</translation></message>
    <message><source>most final</source><translation>maior final</translation></message>
    <message><source> (lower bound)</source><translation> (limite inferior)</translation></message>
    <message><source>Compared: %1 runs. The optimum column is under each schedule's weights.</source><translation>Comparadas: %1 corridas. A coluna do ótimo usa os pesos de cada esquema.</translation></message>
    <message><source>Comparing: %1 of %2 runs done.</source><translation>A comparar: %1 de %2 corridas feitas.</translation></message>
    <message><source>%1: type a number, not &quot;%2&quot;.</source><translation>%1: escreva um número, não &quot;%2&quot;.</translation></message>
    <message><source>%1: type a whole number, not &quot;%2&quot;.</source><translation>%1: escreva um número inteiro, não &quot;%2&quot;.</translation></message>
    <message><source>%1 must lie between %2 and %3; it is %4.</source><translation>%1 tem de estar entre %2 e %3; é %4.</translation></message>
    <message><source>The start temperature must lie above the end temperature.</source><translation>A temperatura inicial tem de estar acima da final.</translation></message>
    <message><source>The end temperature must not be negative.</source><translation>A temperatura final não pode ser negativa.</translation></message>
    <message><source>The factor must lie strictly between 0 and 1.</source><translation>O fator tem de estar estritamente entre 0 e 1.</translation></message>
    <message><source>The schedule would make more than %1 trials: raise the end temperature or lower the factor or the trials per level.</source><translation>O esquema faria mais de %1 tentativas: suba a temperatura final ou baixe o fator ou as tentativas por nível.</translation></message>
    <message><source>The laboratory refused the schedule: %1</source><translation>O laboratório recusou o esquema: %1</translation></message>
    <message><source>Schedule on line %1: %2</source><translation>Esquema da linha %1: %2</translation></message>
    <message><source>&quot;%1&quot; is not key=value.</source><translation>&quot;%1&quot; não é chave=valor.</translation></message>
    <message><source>there is no key &quot;%1&quot; (the keys: %2).</source><translation>não há a chave &quot;%1&quot; (as chaves: %2).</translation></message>
    <message><source>Give at least one schedule to compare, one per line (&quot;padrao&quot; is the program's own).</source><translation>Dê pelo menos um esquema para comparar, um por linha (&quot;padrao&quot; é o do programa).</translation></message>
    <message><source>Instance seed</source><translation>Semente da instância</translation></message>
    <message><source>Houses</source><translation>Casas</translation></message>
    <message><source>Nights</source><translation>Noites</translation></message>
    <message><source>Artists</source><translation>Artistas</translation></message>
    <message><source>Styles</source><translation>Estilos</translation></message>
    <message><source>Start temperature</source><translation>Temperatura inicial</translation></message>
    <message><source>End temperature</source><translation>Temperatura final</translation></message>
    <message><source>Factor</source><translation>Fator</translation></message>
    <message><source>Trials per level</source><translation>Tentativas por nível</translation></message>
    <message><source>Style weight</source><translation>Peso do estilo</translation></message>
    <message><source>Penalty weight</source><translation>Peso da penalidade</translation></message>
    <message><source>Run seed</source><translation>Semente da corrida</translation></message>
    <message><source>Seeds</source><translation>Sementes</translation></message>
</context>
</TS>
