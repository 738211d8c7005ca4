/*
 * Holds a grid of caption texts, 175 rows by ten language columns, and moves it to and from a text
 * file in the simulator's start folder. The constructor fills every cell with "?" and then copies
 * the built-in texts into columns 0..4. file_text writes those five columns as one quoted,
 * comma-separated line per row. read replaces the whole grid from such a file, counting its bytes
 * and line lengths against fixed limits. The free functions wrap writing and reading the file, and
 * turn any limits a read hit into error reports on the simulator.
 */
#include "instruments/language_table.h"

#include "board/board_files.h"
#include "engine/error_report.h"
#include "engine/host.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace pinwright {

namespace {

// cell returns this by reference for out-of-range requests, so it has to outlive every caller; a
// namespace-scope string does.
const std::string kUntranslated = "?";

// One built-in row: its 1-based row number and its texts for columns 0..4, in the same order as
// cell_index's language argument.
struct BuiltinRow {
    int row;
    // English, French, Italian, Portuguese, Czech.
    std::array<const char*, kWrittenLanguages> texts;
};

// Rows not named here are not used and hold "?" everywhere.
constexpr BuiltinRow kBuiltinRows[] = {
    {1, {"File", "Fichier", "File", "Ficheiro", "Soubor"}},
    {2, {"Run", "Exécuter", "Esegui", "Executar", "Spustit"}},
    {3, {"View", "Affichage", "Visualizza", "Ver", "Zobrazit"}},
    {4, {"Hardware", "Matériel", "Hardware", "Hardware", "Hardware"}},
    {5, {"Tools", "Outils", "Strumenti", "Ferramentas", "Nástroje"}},
    {6, {"Trace", "Trace", "Traccia", "Rastreio", "Trasování"}},
    {7, {"Options", "Options", "Opzioni", "Opções", "Možnosti"}},
    {8, {"Help", "Aide", "Aiuto", "Ajuda", "Nápověda"}},
    {9, {"Load", "Charger", "Carica", "Carregar", "Načíst"}},
    {10, {"Edit", "Éditer", "Modifica", "Editar", "Upravit"}},
    {11, {"Step Into F7", "Pas à pas détaillé F7", "Esegui istruzione F7", "Entrar na função F7",
          "Krokovat s vnořením F7"}},
    {12, {"Input/Output", "Entrées/Sorties", "Ingressi/Uscite", "Entradas/Saídas", "Vstupy/Výstupy"}},
    {13, {"SubRoutines", "Sous-programmes", "Subroutine", "Sub-rotinas", "Podprogramy"}},
    {14, {"Load Sketch F4", "Charger le croquis F4", "Carica sketch F4", "Carregar sketch F4", "Načíst projekt F4"}},
    {15, {"Edit Sketch F6", "Éditer le croquis F6", "Modifica sketch F6", "Editar sketch F6", "Upravit projekt F6"}},
    {16, {"Close", "Fermer", "Chiudere", "Fechar", "Zavřít"}},
    {17, {"Print Setup", "Mise en page", "Imposta stampante", "Configurar impressão", "Nastavení tisku"}},
    {18, {"Print", "Imprimer", "Stampa", "Imprimir", "Tisk"}},
    {19, {"Print Text", "Imprimer le texte", "Stampa testo", "Imprimir texto", "Tisk textu"}},
    {20, {"Open Sketch in Notepad", "Ouvrir le croquis dans le Bloc-notes", "Apri sketch nel Blocco note",
          "Abrir sketch no Bloco de notas", "Otevřít projekt v Poznámkovém bloku"}},
    {21, {"Open Sketch in Arduino IDE", "Ouvrir le croquis dans Arduino IDE", "Apri sketch in Arduino IDE",
          "Abrir sketch no Arduino IDE", "Otevřít projekt v Arduino IDE"}},
    {22, {"Log Errors", "Journaliser les erreurs", "Registra errori", "Registar erros", "Zaznamenávat chyby"}},
    {23, {"Exit", "Quitter", "Esci", "Sair", "Konec"}},
    {24, {"Hard Reset F2", "Réinitialisation complète F2", "Reset completo F2", "Reinício completo F2",
          "Úplný reset F2"}},
    {25, {"Step Over F8", "Pas à pas principal F8", "Esegui istruzione/routine F8", "Passar por cima F8",
          "Krokovat bez vnoření F8"}},
    {26, {"Step Out of Sh F8", "Pas à pas sortant Sh F8", "Esci da istruzione/routine Sh F8",
          "Sair da função Sh F8", "Vystoupit Sh F8"}},
    {27, {"Run F9", "Exécuter F9", "Esegui F9", "Executar F9", "Spustit F9"}},
    {28, {"Soft Reset F11", "Réinitialisation logicielle F11", "Reset software F11", "Reinício suave F11",
          "Měkký reset F11"}},
    {29, {"Input/Output", "Entrées/Sorties", "Ingressi/Uscite", "Entradas/Saídas", "Vstupy/Výstupy"}},
    {30, {"EEPROM", "EEPROM", "EEPROM", "EEPROM", "EEPROM"}},
    {31, {"Call Stack", "Pile des appels", "Stack di chiamate", "Pilha de chamadas", "Zásobník volání"}},
    {32, {"Class Explorer", "Explorateur de classes", "Esplora classi", "Explorador de classes", "Prohlížeč tříd"}},
    {33, {"Uno", "Uno", "Uno", "Uno", "Uno"}},
    {34, {"Due", "Due", "Due", "Due", "Due"}},
    {35, {"Papilio", "Papilio", "Papilio", "Papilio", "Papilio"}},
    {36, {"Esplora", "Esplora", "Esplora", "Esplora", "Esplora"}},
    {37, {"Leonardo", "Leonardo", "Leonardo", "Leonardo", "Leonardo"}},
    {38, {"Mega", "Mega", "Mega", "Mega", "Mega"}},
    {39, {"Mega 75%", "Mega 75%", "Mega 75%", "Mega 75%", "Mega 75%"}},
    {40, {"LilyPad", "LilyPad", "LilyPad", "LilyPad", "LilyPad"}},
    {41, {"Nano", "Nano", "Nano", "Nano", "Nano"}},
    {42, {"Uno32", "Uno32", "Uno32", "Uno32", "Uno32"}},
    {43, {"Other", "Autre", "Altro", "Outro", "Jiná"}},
    {44, {"Screw Terminal", "Bornier à vis", "Morsettiera a vite", "Terminal de parafuso", "Šroubovací svorkovnice"}},
    {45, {"LCD", "LCD", "LCD", "LCD", "LCD"}},
    {46, {"LCD 8x2", "LCD 8x2", "LCD 8x2", "LCD 8x2", "LCD 8x2"}},
    {47, {"Save Hardware Settings", "Enregistrer la configuration matérielle", "Salva impostazioni hardware",
          "Guardar configuração de hardware", "Uložit nastavení hardwaru"}},
    {48, {"Load Hardware Settings", "Charger la configuration matérielle", "Carica impostazioni hardware",
          "Carregar configuração de hardware", "Načíst nastavení hardwaru"}},
    {49, {"Show All Pins", "Afficher toutes les broches", "Mostra tutti i pin", "Mostrar todos os pinos",
          "Zobrazit všechny piny"}},
    {50, {"Hide All Pins", "Masquer toutes les broches", "Nascondi tutti i pin", "Ocultar todos os pinos",
          "Skrýt všechny piny"}},
    {51, {"ASCII Table", "Table ASCII", "Tabella ASCII", "Tabela ASCII", "Tabulka ASCII"}},
    {52, {"Barcode Maker", "Générateur de codes-barres", "Generatore di codici a barre", "Gerador de códigos de barras",
          "Generátor čárových kódů"}},
    {53, {"Calculator", "Calculatrice", "Calcolatrice", "Calculadora", "Kalkulačka"}},
    {54, {"Connectors", "Connecteurs", "Connettori", "Conectores", "Konektory"}},
    {55, {"Logic Analyzer", "Analyseur logique", "Analizzatore logico", "Analisador lógico", "Logický analyzátor"}},
    {56, {"Serial Logger", "Enregistreur série", "Registratore seriale", "Registador série",
          "Záznamník sériové linky"}},
    {57, {"Serial Monitor", "Moniteur série", "Monitor seriale", "Monitor série", "Sériový monitor"}},
    {58, {"Unit Testing", "Tests unitaires", "Test di unità", "Testes unitários", "Jednotkové testy"}},
    {59, {"Trace On", "Trace activée", "Traccia attiva", "Rastreio ativo", "Trasování zapnuto"}},
    {60, {"Serial.write", "Serial.write", "Serial.write", "Serial.write", "Serial.write"}},
    {61, {"SPI.txfer", "SPI.txfer", "SPI.txfer", "SPI.txfer", "SPI.txfer"}},
    {62, {"Wire.send", "Wire.send", "Wire.send", "Wire.send", "Wire.send"}},
    {63, {"Library Code", "Code des bibliothèques", "Codice delle librerie", "Código das bibliotecas", "Kód knihoven"}},
    {64, {"Standard Includes", "Inclusions standard", "Include standard", "Inclusões padrão",
          "Standardní vložené soubory"}},
    {65, {"avr/file.h includes", "Inclusions avr/file.h", "Include avr/file.h", "Inclusões avr/file.h",
          "Vložené soubory avr/file.h"}},
    {66, {"No include Files", "Aucun fichier inclus", "Nessun file incluso", "Sem ficheiros incluídos",
          "Žádné vložené soubory"}},
    {67, {"Board lights", "Voyants de la carte", "Luci della scheda", "Luzes da placa", "Kontrolky desky"}},
    {68, {"Variable Insight", "Aperçu des variables", "Anteprima variabili", "Detalhe das variáveis",
          "Náhled proměnných"}},
    {69, {"Show Arduino", "Afficher la carte Arduino", "Mostra Arduino", "Mostrar Arduino", "Zobrazit Arduino"}},
    {70, {"Show Variables", "Afficher les variables", "Mostra variabili", "Mostrar variáveis", "Zobrazit proměnné"}},
    {71, {"AutoSize Variables", "Taille auto des variables", "Ridimensiona variabili", "Ajustar variáveis",
          "Automatická velikost proměnných"}},
    {73, {"About", "À propos", "Informazioni", "Acerca de", "O programu"}},
    {74, {"Show Help F1", "Aide F1", "Mostra guida F1", "Mostrar ajuda F1", "Zobrazit nápovědu F1"}},
    {75, {"Buy a real Arduino", "Acheter un vrai Arduino", "Compra un vero Arduino", "Comprar um Arduino real",
          "Koupit skutečné Arduino"}},
    {77, {"Training Videos", "Vidéos de formation", "Video di formazione", "Vídeos de formação", "Výuková videa"}},
    {78, {"Arduino Reference", "Référence Arduino", "Riferimenti Arduino", "Referência Arduino",
          "Referenční příručka Arduino"}},
    {79, {"Arduino Uno", "Arduino Uno", "Arduino Uno", "Arduino Uno", "Arduino Uno"}},
    {80, {"Arduino Due", "Arduino Due", "Arduino Due", "Arduino Due", "Arduino Due"}},
    {81, {"Arduino Leonardo", "Arduino Leonardo", "Arduino Leonardo", "Arduino Leonardo", "Arduino Leonardo"}},
    {82, {"Arduino Mega", "Arduino Mega", "Arduino Mega", "Arduino Mega", "Arduino Mega"}},
    {84, {"Error Message", "Message d’erreur", "Messaggio di errore", "Mensagem de erro", "Chybové hlášení"}},
    {85, {"Update Sketch", "Mettre à jour le croquis", "Aggiorna sketch", "Atualizar sketch", "Aktualizovat projekt"}},
    {86, {"Save File As", "Enregistrer sous", "Salva con nome", "Guardar como", "Uložit jako"}},
    {87, {"Save && Update", "Enregistrer && mettre à jour", "Salva && aggiorna", "Guardar && atualizar",
          "Uložit && aktualizovat"}},
    {88, {"Bare Minimum", "Minimum", "Minimo indispensabile", "Mínimo", "Holé minimum"}},
    {89, {"Skin", "Thème", "Tema", "Tema", "Vzhled"}},
    {90, {"Sketch Font", "Police du croquis", "Carattere dello sketch", "Tipo de letra do sketch", "Písmo projektu"}},
    {91, {"Library Directory", "Dossier des bibliothèques", "Cartella delle librerie", "Pasta das bibliotecas",
          "Složka knihoven"}},
    {92, {"BreakPoint Condition", "Condition du point d’arrêt", "Condizione del punto di interruzione",
          "Condição do ponto de paragem", "Podmínka zarážky"}},
    {93, {"English", "Anglais", "Inglese", "Inglês", "Angličtina"}},
    {94, {"French", "Français", "Francese", "Francês", "Francouzština"}},
    {95, {"Italian", "Italien", "Italiano", "Italiano", "Italština"}},
    {96, {"Portuguese", "Portugais", "Portoghese", "Português", "Portugalština"}},
    {97, {"Czech", "Tchèque", "Ceco", "Checo", "Čeština"}},
    {102, {"Other", "Autre", "Altro", "Outro", "Jiný"}},
    {103, {"Language", "Langue", "Lingua", "Idioma", "Jazyk"}},
    {104, {"Output", "Sortie", "Uscita", "Saída", "Výstup"}},
    {105, {"Input", "Entrée", "Ingresso", "Entrada", "Vstup"}},
    {106, {"Set", "Définir", "Imposta", "Definir", "Nastavit"}},
    {107, {"Reset", "Réinitialiser", "Reset", "Repor", "Resetovat"}},
    {108, {"Set Line Number", "Définir le numéro de ligne", "Imposta numero di riga", "Definir número de linha",
           "Nastavit číslo řádku"}},
    {109, {"Goto Line", "Aller à la ligne", "Vai alla riga", "Ir para a linha", "Přejít na řádek"}},
    {110, {"Invert Text", "Inverser le texte", "Inverti testo", "Inverter texto", "Invertovat text"}},
    {111, {"Serial InData", "Données série entrantes", "Dati seriali in ingresso", "Dados série de entrada",
           "Příchozí sériová data"}},
    {112, {"AutoStep", "Pas automatique", "Passo automatico", "Passo automático", "Automatický krok"}},
    {113, {"Syntax Colors", "Couleurs de syntaxe", "Colori della sintassi", "Cores da sintaxe", "Barvy syntaxe"}},
    {114, {"Pulse In", "Impulsion entrante", "Impulso in ingresso", "Impulso de entrada", "Vstupní impulz"}},
    {115, {"Shift In", "Décalage entrant", "Shift in ingresso", "Deslocamento de entrada", "Posuvný vstup"}},
    {116, {"Line", "Ligne", "Riga", "Linha", "Řádek"}},
    {117, {"Next", "Suivant", "Successivo", "Seguinte", "Další"}},
    {118, {"Set", "Définir", "Imposta", "Definir", "Nastavit"}},
    {119, {"Loop Level", "Niveau de boucle", "Livello di ciclo", "Nível de ciclo", "Úroveň vnoření"}},
    {121, {"Reload Changed Sketch", "Recharger le croquis modifié", "Ricarica lo sketch modificato",
           "Recarregar o sketch alterado", "Znovu načíst změněný projekt"}},
    {122, {"Cancel", "Annuler", "Annulla", "Cancelar", "Zrušit"}},
    {123, {"Log", "Journal", "Registro", "Registo", "Protokol"}},
    {124, {"Skip All", "Tout ignorer", "Ignora tutto", "Ignorar tudo", "Přeskočit vše"}},
    {125, {"Exit Simulator", "Quitter le simulateur", "Esci dal simulatore", "Sair do simulador", "Ukončit simulátor"}},
    {126, {"Email", "Courriel", "Email", "Email", "E-mail"}},
    {127, {"Find", "Rechercher", "Trova", "Procurar", "Najít"}},
    {128, {"Find First", "Rechercher depuis le début", "Trova primo", "Procurar primeiro", "Najít první"}},
    {129, {"Previous", "Précédent", "Precedente", "Anterior", "Předchozí"}},
    {130, {"Replace", "Remplacer", "Sostituisci", "Substituir", "Nahradit"}},
    {131, {"Find in Files", "Rechercher dans les fichiers", "Trova nei file", "Procurar nos ficheiros",
           "Najít v souborech"}},
    {144, {"Save if changed?", "Enregistrer les modifications ?", "Salvare le modifiche?", "Guardar as alterações?",
           "Uložit změny?"}},
    {145, {"This Sketch has Changed", "Ce croquis a été modifié", "Questo sketch è stato modificato",
           "Este sketch foi alterado", "Tento projekt byl změněn"}},
    {146, {"%d Classes", "%d classes", "%d classi", "%d classes", "Třídy: %d"}},
    {147, {"refresh", "actualiser", "aggiorna", "atualizar", "obnovit"}},
    {148, {"No", "Non", "No", "Não", "Ne"}},
    {149, {"Name", "Nom", "Nome", "Nome", "Název"}},
    {150, {"Parameters", "Paramètres", "Parametri", "Parâmetros", "Parametry"}},
    {151, {"Tab", "Onglet", "Scheda", "Separador", "Karta"}},
    {152, {"Save to Languages.txt", "Enregistrer dans Languages.txt", "Salva in Languages.txt",
           "Guardar em Languages.txt", "Uložit do Languages.txt"}},
    {153, {"Read from Languages.txt", "Lire depuis Languages.txt", "Leggi da Languages.txt", "Ler de Languages.txt",
           "Načíst z Languages.txt"}},
    {154, {"Set Next Statement", "Définir l’instruction suivante", "Imposta istruzione successiva",
           "Definir a instrução seguinte", "Nastavit další příkaz"}},
    {155, {"Breakpoint", "Point d’arrêt", "Punto di interruzione", "Ponto de paragem", "Zarážka"}},
    {156, {"Clear All Breakpoints", "Supprimer tous les points d’arrêt", "Elimina tutti i punti di interruzione",
           "Remover todos os pontos de paragem", "Odstranit všechny zarážky"}},
    {157, {"View Line Numbers", "Afficher les numéros de ligne", "Mostra numeri di riga", "Mostrar números de linha",
           "Zobrazit čísla řádků"}},
    {158, {"Syntax Colouring", "Coloration syntaxique", "Colorazione della sintassi", "Realce de sintaxe",
           "Zvýrazňování syntaxe"}},
    {159, {"Match Braces", "Accolades correspondantes", "Parentesi corrispondenti", "Chavetas correspondentes",
           "Párové závorky"}},
    {160, {"Tabs on top", "Onglets en haut", "Schede in alto", "Separadores em cima", "Karty nahoře"}},
    {161, {"Errors Enabled", "Erreurs activées", "Errori attivi", "Erros ativos", "Chyby zapnuty"}},
    {162, {"Insert Tab", "Insérer un onglet", "Inserisci scheda", "Inserir separador", "Vložit kartu"}},
    {163, {"Watch", "Surveiller", "Osserva", "Observar", "Sledovat"}},
    {164, {"Binary", "Binaire", "Binario", "Binário", "Binárně"}},
    {165, {"Decimal", "Décimal", "Decimale", "Decimal", "Desítkově"}},
    {166, {"Hex", "Hexa", "Esadecimale", "Hexadecimal", "Šestnáctkově"}},
    {167, {"Char", "Caractère", "Carattere", "Carácter", "Znak"}},
    {168, {"Clear All Variables", "Effacer toutes les variables", "Azzera tutte le variabili",
           "Limpar todas as variáveis", "Vymazat všechny proměnné"}},
    {169, {"Allow Undock/Dock", "Autoriser détacher/ancrer", "Consenti sgancia/aggancia",
           "Permitir desancorar/ancorar", "Povolit odepnutí/připnutí"}},
    {170, {"Minimize Column Widths", "Réduire la largeur des colonnes", "Riduci larghezza colonne",
           "Minimizar largura das colunas", "Minimalizovat šířku sloupců"}},
    {171, {"Arduino on Left", "Arduino à gauche", "Arduino a sinistra", "Arduino à esquerda", "Arduino vlevo"}},
    {172, {"Legend", "Légende", "Legenda", "Legenda", "Legenda"}},
    {173, {"Show Volts", "Afficher les volts", "Mostra volt", "Mostrar volts", "Zobrazit volty"}},
    {174, {"Minimize", "Réduire", "Riduci", "Minimizar", "Minimalizovat"}},
    {175, {"End", "Fin", "Fine", "Fim", "Konec"}},
};

// Flattens a 1-based row and a 0-based language into the cells_ vector. Row 1, language 0 is index
// 0; row 3, language 2 is 10 * 2 + 2 = 22; row 175, language 9 is 1749, the last of the 1750
// cells. Range checks are left to the callers.
constexpr std::size_t cell_index(int row, int language)
{
    return static_cast<std::size_t>(kLanguageColumns * (row - 1) + language);
}

// One line of at most kLanguageLineLimit characters, its line end (LF or
// CR LF) removed and the rest of a longer line skipped. `budget` counts down
// the bytes the file may still give; false at the end of the input or of the
// budget.
bool read_limited_line(std::istream& in, std::string& line, std::size_t& budget, bool& cut)
{
    // Each call starts with an empty line and a cleared cut flag, so nothing from an earlier line
    // carries over.
    line.clear();
    cut = false;
    bool any = false;
    // The budget is checked before each get, so no byte past the budget is taken from the stream;
    // the newline itself costs one byte of it.
    for (int c; budget > 0 && (c = in.get()) != std::char_traits<char>::eof();) {
        --budget;
        any = true;
        if (c == '\n') break;
        // Characters past the limit are still read and counted, only not kept, so the next call
        // starts at the following line.
        if (line.size() < kLanguageLineLimit) line.push_back(static_cast<char>(c));
        else cut = true;
    }
    // One trailing CR is dropped, so CR LF and LF give the same line: "ab\r\n" gives "ab" and
    // takes 4 bytes of the budget.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // True once any byte was read, so an empty line (a lone LF) still counts as a line; false only
    // when nothing could be read.
    return any;
}

// Saving and reading both use this one path: the simulator's StartFolder joined with
// kLanguagesFileName.
std::filesystem::path languages_file_path(const Simulator& sim)
{
    return std::filesystem::path(sim.StartFolder) / kLanguagesFileName;
}

}  // namespace

LanguageTable::LanguageTable()
{
    // All 1750 cells start as "?" so that rows and columns without a built-in text show that
    // marker.
    cells_.assign(kLanguageRows * kLanguageColumns, kUntranslated);
    // Only columns 0..4 are filled here; columns 5..9 stay "?" until a file is read.
    for (const BuiltinRow& builtin : kBuiltinRows)
        for (int language = 0; language < kWrittenLanguages; ++language)
            cells_[cell_index(builtin.row, language)] = builtin.texts[static_cast<std::size_t>(language)];
}

const std::string& LanguageTable::cell(int row, int language) const
{
    // Either index out of range gives the shared "?" without touching the vector, e.g. row 0, row
    // 176 or language 10.
    if (row < 1 || row > kLanguageRows || language < 0 || language >= kLanguageColumns) return kUntranslated;
    return cells_[cell_index(row, language)];
}

void LanguageTable::set_language(int index)
{
    // Out-of-range indexes fall back to column 0: -1 or 12 selects 0, while 9 is kept.
    language_ = index >= 0 && index < kLanguageColumns ? index : 0;
}

std::string LanguageTable::file_text() const
{
    // read skips the first two lines without looking at them, so the version text and the column
    // names here are free text.
    std::string text = "// Saved by Pinwright V" + version_text() + "\r\n";
    text += "// English,Francais,Italien,Portuguese,Other\r\n";
    // All 175 rows are written, unused ones too, so file line n + 2 always holds row n, which is
    // where read expects it.
    for (int row = 1; row <= kLanguageRows; ++row) {
        text += "(";
        // Only columns 0..4 go out, so texts in columns 5..9 are not saved by this function.
        for (int language = 0; language < kWrittenLanguages; ++language) {
            if (language > 0) text += ",";
            // Each text is wrapped in apostrophes that read strips off again; row 1 starts
            // ('File','Fichier',...
            text += "'" + cell(row, language) + "'";
        }
        // Every line ends in CR LF, which save_languages_file writes unchanged in binary mode.
        text += "),\r\n";
    }
    return text;
}

LanguageReadLimits LanguageTable::read(std::istream& in)
{
    // Starts with no long line and no cut file; next_line and the row loop fill these in.
    LanguageReadLimits limits;
    // The budget covers the whole file, the comment lines included, and every next_line call
    // shares it through the lambda's captures.
    std::size_t budget = kLanguagesFileLimit;
    std::string line;
    bool cut = false;
    int line_number = 0;
    // On failure the line is cleared so that no earlier row is parsed again; line_number only
    // moves on a line actually read.
    auto next_line = [&] {
        if (!read_limited_line(in, line, budget, cut)) {
            line.clear();
            return false;
        }
        ++line_number;
        if (cut && limits.first_long_line == 0) limits.first_long_line = line_number;
        return true;
    };
    // The two header lines are skipped unconditionally; if the file is shorter, next_line fails
    // and the row loop finds no lines either.
    next_line();  // the two comment lines
    next_line();
    // A fresh vector of empty strings: any cell the file does not give ends up empty, not "?". The
    // old cells stay in place until the loop has finished.
    std::vector<std::string> read_cells(cells_.size());
    for (int row = 1; row <= kLanguageRows; ++row) {
        if (!next_line()) {
            // The file's end, or so much of it gone by that the rest is not read.
            if (budget == 0 && in.peek() != std::char_traits<char>::eof()) limits.file_cut = true;
            break;
        }
        // The parts are taken by position: part 0 goes to column 0, part 1 to column 1, and so on.
        const ArgSplit parts = split_call(line);
        // Parts beyond the tenth are ignored, so extra texts on a line never spill into the next
        // row.
        const int taken = std::min(parts.count, kLanguageColumns);
        for (int language = 0; language < taken; ++language) {
            std::string text = parts.args[static_cast<std::size_t>(language)];
            // Every apostrophe goes, both the wrapping ones file_text writes and any inside a
            // text, so 'File' becomes File.
            std::erase(text, '\'');
            read_cells[cell_index(row, language)] = std::move(text);
        }
    }
    // The whole grid is swapped in at once; the selected language stays as it was.
    cells_ = std::move(read_cells);
    return limits;
}

bool save_languages_file(Simulator& sim, const LanguageTable& table)
{
    const std::filesystem::path path = languages_file_path(sim);
    // Binary mode keeps file_text's CR LF line ends as they are, and trunc replaces an older file
    // completely.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string text = table.file_text();
    // The write runs only on an opened stream; the next test then catches either a failed open or
    // a failed write.
    if (file) file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (file) return true;
    // The message names the full path, and the table is left unchanged.
    sim.host.show_message("Unable to save " + path.string());
    return false;
}

bool read_languages_file(Simulator& sim, LanguageTable& table)
{
    const std::filesystem::path path = languages_file_path(sim);
    // The error_code overload keeps is_regular_file from throwing; an error counts as no file.
    std::error_code error;
    std::ifstream file;
    // A directory or a missing path leaves the stream unopened, which the next test reports.
    if (std::filesystem::is_regular_file(path, error)) file.open(path, std::ios::binary);
    if (!file.is_open()) {
        report_error(sim, "Sketch Error - Unable to find Languages.txt file - click Output first, modify, then click Input. Thanks");
        return false;
    }
    // The result is true from here on even if the read hit a limit; such cases are only reported.
    read_languages(sim, table, file);
    return true;
}

void read_languages(Simulator& sim, LanguageTable& table, std::istream& in)
{
    // The table is replaced first, and the reports that follow do not undo that.
    const LanguageReadLimits limits = table.read(in);
    // One read can give two reports, since a long line and a cut file may both occur.
    if (limits.first_long_line > 0)
        report_error(sim, "Sketch Error - Languages.txt line " + std::to_string(limits.first_long_line) +
                              " is longer than " + std::to_string(kLanguageLineLimit) +
                              " characters: the rest of it was left out");
    if (limits.file_cut)
        report_error(sim, "Sketch Error - Languages.txt is longer than " + std::to_string(kLanguagesFileLimit) +
                              " bytes: the rows after it were left empty");
}

}  // namespace pinwright
