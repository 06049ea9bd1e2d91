<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BuiltinTables</name>
    <message>
        <location filename="extracted_texts.cpp" line="545"/>
        <source>Say</source>
        <translation>Sagen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="546"/>
        <source>Tarv says, &apos;What a glorious day.&apos;</source>
        <translation>Tarv sagt: &apos;Was für ein herrlicher Tag.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="547"/>
        <source>Tell</source>
        <translation>Flüstern</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="548"/>
        <source>Tarv tells you, &apos;I found your corpse!&apos;</source>
        <translation>Tarv flüstert dir zu: &apos;Ich habe deine Leiche gefunden!&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="549"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="550"/>
        <source>Tarv says to group, &apos;Buff me!&apos;</source>
        <translation>Tarv sagt der Gruppe: &apos;Bufft mich!&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="551"/>
        <source>Guild</source>
        <translation>Gilde</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="552"/>
        <source>Tarv says to the guild, &apos;Uh, when did I join this guild?&apos;</source>
        <translation>Tarv sagt der Gilde: &apos;Äh, wann bin ich eigentlich dieser Gilde beigetreten?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="553"/>
        <source>OOC</source>
        <translation>OOC</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="554"/>
        <source>Tarv says out of character, &apos;Everquest sure is addictive.&apos;</source>
        <translation>Tarv sagt (OOC): &apos;Everquest macht echt süchtig.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="555"/>
        <source>Auction</source>
        <translation>Auktion</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="556"/>
        <source>Tarv auctions, &apos;WTS bone chips, 3pp a stack.&apos;</source>
        <translation>Tarv versteigert: &apos;VK Knochensplitter, 3pp der Stapel.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="557"/>
        <source>Shout</source>
        <translation>Rufen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="558"/>
        <source>Tarv shouts, &apos;Train coming through!!&apos;</source>
        <translation>Tarv ruft: &apos;Zug kommt durch!!&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="559"/>
        <source>Emote</source>
        <translation>Emote</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="560"/>
        <source>Tarv bows before Wembik.</source>
        <translation>Tarv verbeugt sich vor Wembik.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="561"/>
        <source>Spells</source>
        <translation>Zauber</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="562"/>
        <source>Memorizing, casting, recovering, etc.</source>
        <translation>Einprägen, Wirken, Erholen usw.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="563"/>
        <source>Damage Other</source>
        <translation>Schaden an anderen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="564"/>
        <source>You slash a goblin for 10 damage!</source>
        <translation>Du schlitzt einen Goblin für 10 Schaden!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="565"/>
        <source>Damaged by Other</source>
        <translation>Schaden durch andere</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="566"/>
        <source>A goblin bashes you for 1 damage.</source>
        <translation>Ein Goblin schlägt dich für 1 Schaden.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="567"/>
        <source>Miss Other</source>
        <translation>Andere verfehlt</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="568"/>
        <source>You try to slash a goblin, but miss.</source>
        <translation>Du versuchst, einen Goblin zu schlitzen, aber verfehlst.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="569"/>
        <source>Dodged Other</source>
        <translation>Ausgewichen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="570"/>
        <source>A goblin tried to bash you, but missed.</source>
        <translation>Ein Goblin versuchte, dich zu schlagen, verfehlte aber.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="571"/>
        <source>Broadcasts</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="572"/>
        <source>Some broadcasts, duels....</source>
        <translation>Meldungen, Duelle....</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="573"/>
        <source>Skills</source>
        <translation>Fertigkeiten</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="574"/>
        <source>You have gotten better at swimming (55).</source>
        <translation>Du bist besser im Schwimmen geworden (55).</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="575"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="576"/>
        <source>Default text, stuff you type...</source>
        <translation>Standardtext, was du tippst...</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="577"/>
        <source>Offer Price</source>
        <translation>Angebotspreis</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="578"/>
        <source>Merchant says, &apos;I will pay you absolutely nothing for that broken short sword.&apos;</source>
        <translation>Der Händler sagt: &apos;Für dieses zerbrochene Kurzschwert zahle ich dir überhaupt nichts.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="579"/>
        <source>Buy/Sell</source>
        <translation>Kauf/Verkauf</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="580"/>
        <source>You receive 2 gold, 3 silver for selling a cracked staff.</source>
        <translation>Du erhältst 2 Gold, 3 Silber für den Verkauf eines gesprungenen Stabs.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="581"/>
        <source>Death</source>
        <translation>Tod</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="582"/>
        <source>You have been slain.</source>
        <translation>Du wurdest getötet.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="583"/>
        <source>Other Death</source>
        <translation>Tod anderer</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="584"/>
        <source>You have slain an elder dragon.</source>
        <translation>Du hast einen uralten Drachen getötet.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="585"/>
        <source>Other Damage Other</source>
        <translation>Andere schaden anderen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="586"/>
        <source>Wembik slashed a gnoll for 27 damage.</source>
        <translation>Wembik schlitzte einen Gnoll für 27 Schaden.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="587"/>
        <source>Other Miss Other</source>
        <translation>Andere verfehlen andere</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="588"/>
        <source>Wembik tried to slash a gnoll, but missed.</source>
        <translation>Wembik versuchte, einen Gnoll zu schlitzen, verfehlte aber.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="589"/>
        <source>Who</source>
        <translation>Wer</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="590"/>
        <source>List of everyone in the zone.</source>
        <translation>Liste aller in der Zone.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="591"/>
        <source>Loot</source>
        <translation>Beute</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="592"/>
        <source>You received 4 silver, 9 copper as your split.</source>
        <translation>Du hast 4 Silber, 9 Kupfer als deinen Anteil erhalten.</translation>
    </message>
</context>
<context>
    <name>ChannelFamilies</name>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="115"/>
        <source>Conversation</source>
        <translation>Gespräch</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="117"/>
        <source>Chat channels</source>
        <translation>Chatkanäle</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="119"/>
        <source>Your combat</source>
        <translation>Eigener Kampf</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="121"/>
        <source>Others&apos; combat</source>
        <translation>Kampf anderer</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="123"/>
        <source>Your spells</source>
        <translation>Eigene Zauber</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="125"/>
        <source>Others&apos; spells</source>
        <translation>Zauber anderer</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="127"/>
        <source>Creatures and NPCs</source>
        <translation>Kreaturen und NSCs</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="129"/>
        <source>Loot, money and trade</source>
        <translation>Beute, Geld und Handel</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="131"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="135"/>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>ColorSetFile</name>
    <message>
        <location filename="extracted_texts.cpp" line="597"/>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="599"/>
        <source>%1 is a folder, not a text settings file</source>
        <translation>%1 ist ein Ordner, keine Textdatei mit Einstellungen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="601"/>
        <source>%1 is not a file (it is a device, a pipe or a socket)</source>
        <translation>%1 ist keine Datei (sondern ein Gerät, eine Pipe oder ein Socket)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="603"/>
        <source>%1 cannot be read: access denied</source>
        <translation>%1 kann nicht gelesen werden: Zugriff verweigert</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="605"/>
        <source>%1 is too large for a text settings file (more than %2 MB)</source>
        <translation>%1 ist zu groß für eine Textdatei mit Einstellungen (mehr als %2 MB)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="607"/>
        <source>%1 uses UTF-16 text; save it as ANSI or UTF-8 text and open it again</source>
        <translation>%1 ist UTF-16-Text; speichere die Datei als ANSI- oder UTF-8-Text und öffne sie erneut</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="609"/>
        <source>%1 is not a text settings file</source>
        <translation>%1 ist keine Textdatei mit Einstellungen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="611"/>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="613"/>
        <source>%1 holds no chat colors: it has no [TextColors] section</source>
        <oldsource>%1 holds no chat colours: it has no [TextColors] section</oldsource>
        <translation>%1 enthält keine Chatfarben: Der Abschnitt [TextColors] fehlt</translation>
    </message>
</context>
<context>
    <name>ColorVision</name>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="106"/>
        <source>protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="108"/>
        <source>deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="110"/>
        <source>tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="112"/>
        <source>achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="114"/>
        <location filename="../app/readability/ColorVision.cpp" line="130"/>
        <source>normal color vision</source>
        <translation>normalem Farbsehen</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="122"/>
        <source>red-green color blindness, red-blind</source>
        <translation>Rot-Grün-Sehschwäche, rotblind</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="124"/>
        <source>red-green color blindness, green-blind</source>
        <translation>Rot-Grün-Sehschwäche, grünblind</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="126"/>
        <source>blue-yellow color blindness</source>
        <translation>Blau-Gelb-Sehschwäche</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="128"/>
        <source>no color vision at all</source>
        <translation>völlige Farbenblindheit</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="extracted_texts.cpp" line="681"/>
        <source>--check needs the file to check.</source>
        <translation>--check braucht die zu prüfende Datei.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="683"/>
        <source>Too many arguments: --check checks one file.</source>
        <translation>Zu viele Argumente: --check prüft eine Datei.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="685"/>
        <source>Unknown color vision &apos;%1&apos;: use protanopia, deuteranopia, tritanopia, achromatopsia or normal.</source>
        <translation>Unbekanntes Farbsehen &apos;%1&apos;: verwenden Sie protanopia, deuteranopia, tritanopia, achromatopsia oder normal.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="687"/>
        <source>--vision goes with --check: palinor --check &lt;file&gt; --vision &lt;name&gt;</source>
        <translation>--vision gehört zu --check: palinor --check &lt;Datei&gt; --vision &lt;Name&gt;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="689"/>
        <source>Too many arguments: only one file can be opened.</source>
        <translation>Zu viele Argumente: Es kann nur eine Datei geöffnet werden.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="691"/>
        <source>Usage: palinor [options] [file]
Edit the chat text colors ([TextColors]) of the EverQuest client&apos;s eqclient.ini.

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the program&apos;s name and version and exit.
  --lang &lt;lang&gt;  Show the program in this language: de (German), fr (French) or
                 en (English). Without it the system&apos;s language is used.

Arguments:
  file           A game settings file (eqclient.ini) to open at start.
</source>
        <translation>Aufruf: palinor [Optionen] [Datei]
Bearbeitet die Chat-Textfarben ([TextColors]) der eqclient.ini des EverQuest-Clients.

Optionen:
  -h, --help     Diese Hilfe zeigen und beenden.
  -v, --version  Name und Version des Programms zeigen und beenden.
  --lang &lt;lang&gt;  Das Programm in dieser Sprache zeigen: de (Deutsch), fr (Französisch)
                 oder en (Englisch). Ohne diese Option gilt die Sprache des Systems.

Argumente:
  Datei          Eine Einstellungsdatei des Spiels (eqclient.ini), die beim Start geöffnet wird.
</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="693"/>
        <source>
Checking the colors of a file, without a window:
  palinor --check &lt;file&gt; [--vision &lt;name&gt;]
  --check &lt;file&gt;   Print the slots of a game settings file or a color set file
                   that are hard to read in the game&apos;s chat window, with their
                   contrast, and the pairs of slots that look alike with a color
                   vision deficiency, and exit: 0 when it finds neither, 1 when it
                   finds either, 2 when the file cannot be read.
  --vision &lt;name&gt;  With --check, the one color vision to check: protanopia,
                   deuteranopia, tritanopia, achromatopsia, or normal
                   (readability only). Without it every one is checked.
</source>
        <translation>
Die Farben einer Datei prüfen, ohne Fenster:
  palinor --check &lt;Datei&gt; [--vision &lt;Name&gt;]
  --check &lt;Datei&gt;  Gibt die Slots einer Spieleinstellungsdatei oder Farbsatzdatei
                   aus, die im Chatfenster des Spiels schwer lesbar sind, mit
                   ihrem Kontrast, und die Slotpaare, die bei einer
                   Farbsehschwäche gleich aussehen, und endet: 0 wenn es keines
                   von beiden findet, 1 wenn doch, 2 wenn die Datei nicht
                   gelesen werden kann.
  --vision &lt;Name&gt;  Mit --check das eine zu prüfende Farbsehen: protanopia,
                   deuteranopia, tritanopia, achromatopsia oder normal (nur
                   Lesbarkeit). Ohne diese Option wird jedes geprüft.
</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/startup/CommandLine.cpp" line="187"/>
        <source>%n slot checked for contrast in the game&apos;s chat window.</source>
        <translation>
            <numerusform>%n Slot auf Kontrast im Chatfenster des Spiels geprüft.</numerusform>
            <numerusform>%n Slots auf Kontrast im Chatfenster des Spiels geprüft.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/startup/CommandLine.cpp" line="188"/>
        <source>%n slots checked for contrast in the game&apos;s chat window.</source>
        <translation>
            <numerusform>%n Slot auf Kontrast im Chatfenster des Spiels geprüft.</numerusform>
            <numerusform>%n Slots auf Kontrast im Chatfenster des Spiels geprüft.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/startup/CommandLine.cpp" line="192"/>
        <source>%n slot checked for contrast in the game&apos;s chat window and for look-alikes with %1.</source>
        <translation>
            <numerusform>%n Slot auf Kontrast im Chatfenster des Spiels und auf Verwechslungen mit %1 geprüft.</numerusform>
            <numerusform>%n Slots auf Kontrast im Chatfenster des Spiels und auf Verwechslungen mit %1 geprüft.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/startup/CommandLine.cpp" line="194"/>
        <source>%n slots checked for contrast in the game&apos;s chat window and for look-alikes with %1.</source>
        <translation>
            <numerusform>%n Slot auf Kontrast im Chatfenster des Spiels und auf Verwechslungen mit %1 geprüft.</numerusform>
            <numerusform>%n Slots auf Kontrast im Chatfenster des Spiels und auf Verwechslungen mit %1 geprüft.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameChannels</name>
    <message>
        <location filename="../app/game/GameChannels.cpp" line="83"/>
        <location filename="../app/window/frmDesc.cpp" line="157"/>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <location filename="../app/game/GameChannels.cpp" line="123"/>
        <source>Text in the color of slot %1.</source>
        <translation>Text in der Farbe von Slot %1.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="7"/>
        <source>Say</source>
        <extracomment>Game chat channel name, slot 1</extracomment>
        <translation>Sagen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="9"/>
        <source>Tell</source>
        <extracomment>Game chat channel name, slot 2</extracomment>
        <translation>Flüstern</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="11"/>
        <source>Group</source>
        <extracomment>Game chat channel name, slot 3</extracomment>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="13"/>
        <source>Guild</source>
        <extracomment>Game chat channel name, slot 4</extracomment>
        <translation>Gilde</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="15"/>
        <source>OOC</source>
        <extracomment>Game chat channel name, slot 5</extracomment>
        <translation>OOC</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="17"/>
        <source>Auction</source>
        <extracomment>Game chat channel name, slot 6</extracomment>
        <translation>Auktion</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="19"/>
        <source>Shout</source>
        <extracomment>Game chat channel name, slot 7</extracomment>
        <translation>Rufen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="21"/>
        <source>Emote</source>
        <extracomment>Game chat channel name, slot 8</extracomment>
        <translation>Emote</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="23"/>
        <source>Spells (memorising, scribing, casting)</source>
        <extracomment>Game chat channel name, slot 9</extracomment>
        <translation>Zauber (einprägen, abschreiben, wirken)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="25"/>
        <source>You hit other</source>
        <extracomment>Game chat channel name, slot 10</extracomment>
        <translation>Du triffst andere</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="27"/>
        <source>Other hits you</source>
        <extracomment>Game chat channel name, slot 11</extracomment>
        <translation>Andere treffen dich</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="29"/>
        <source>You miss other</source>
        <extracomment>Game chat channel name, slot 12</extracomment>
        <translation>Du verfehlst andere</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="31"/>
        <source>Other misses you</source>
        <extracomment>Game chat channel name, slot 13</extracomment>
        <translation>Andere verfehlen dich</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="33"/>
        <source>Broadcasts (duels and the like)</source>
        <extracomment>Game chat channel name, slot 14</extracomment>
        <translation>Meldungen (Duelle und Ähnliches)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="35"/>
        <source>Skills (skill-ups, non-combat use)</source>
        <extracomment>Game chat channel name, slot 15</extracomment>
        <translation>Fertigkeiten (Steigerungen, außerhalb des Kampfes)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="37"/>
        <source>Disciplines and special abilities</source>
        <extracomment>Game chat channel name, slot 16</extracomment>
        <translation>Disziplinen und Spezialfähigkeiten</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="39"/>
        <source>Unused</source>
        <extracomment>Game chat channel name, slot 17</extracomment>
        <translation>Nicht benutzt</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="41"/>
        <source>Default text and what you type</source>
        <extracomment>Game chat channel name, slot 18</extracomment>
        <translation>Standardtext und deine Eingaben</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="43"/>
        <source>Faction messages</source>
        <extracomment>Game chat channel name, slot 19</extracomment>
        <translation>Fraktionsmeldungen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="45"/>
        <source>Merchant offer price</source>
        <extracomment>Game chat channel name, slot 20</extracomment>
        <translation>Händlerangebot</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="47"/>
        <source>Merchant buy/sell</source>
        <extracomment>Game chat channel name, slot 21</extracomment>
        <translation>Händler: Kauf/Verkauf</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="49"/>
        <source>Your death</source>
        <extracomment>Game chat channel name, slot 22</extracomment>
        <translation>Dein Tod</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="51"/>
        <source>Others&apos; deaths</source>
        <extracomment>Game chat channel name, slot 23</extracomment>
        <translation>Tod anderer</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="53"/>
        <source>Other hits other</source>
        <extracomment>Game chat channel name, slot 24</extracomment>
        <translation>Andere treffen andere</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="55"/>
        <source>Other misses other</source>
        <extracomment>Game chat channel name, slot 25</extracomment>
        <translation>Andere verfehlen andere</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="57"/>
        <source>/who results</source>
        <extracomment>Game chat channel name, slot 26</extracomment>
        <translation>/who-Ergebnisse</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="59"/>
        <source>Yells for help</source>
        <extracomment>Game chat channel name, slot 27</extracomment>
        <translation>Hilferufe</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="61"/>
        <source>Spell damage (non-melee hits)</source>
        <extracomment>Game chat channel name, slot 28</extracomment>
        <translation>Zauberschaden (Nicht-Nahkampf-Treffer)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="63"/>
        <source>Spell worn off</source>
        <extracomment>Game chat channel name, slot 29</extracomment>
        <translation>Zauber abgeklungen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="65"/>
        <source>Money splits</source>
        <extracomment>Game chat channel name, slot 30</extracomment>
        <translation>Geldteilung</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="67"/>
        <source>Loot messages</source>
        <extracomment>Game chat channel name, slot 31</extracomment>
        <translation>Beutemeldungen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="69"/>
        <source>Dice rolls (/random)</source>
        <extracomment>Game chat channel name, slot 32</extracomment>
        <translation>Würfelwürfe (/random)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="71"/>
        <source>Others&apos; spells</source>
        <extracomment>Game chat channel name, slot 33</extracomment>
        <translation>Zauber anderer</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="73"/>
        <source>Spell failures (resists, fizzles, missing components, bad target)</source>
        <extracomment>Game chat channel name, slot 34</extracomment>
        <translation>Zauberfehlschläge (widerstanden, verpatzt, fehlende Komponenten, falsches Ziel)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="75"/>
        <source>Chat channel messages</source>
        <extracomment>Game chat channel name, slot 35</extracomment>
        <translation>Chatkanal-Meldungen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="77"/>
        <source>Chat channel 1</source>
        <extracomment>Game chat channel name, slot 36</extracomment>
        <translation>Chatkanal 1</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="79"/>
        <source>Chat channel 2</source>
        <extracomment>Game chat channel name, slot 37</extracomment>
        <translation>Chatkanal 2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="81"/>
        <source>Chat channel 3</source>
        <extracomment>Game chat channel name, slot 38</extracomment>
        <translation>Chatkanal 3</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="83"/>
        <source>Chat channel 4</source>
        <extracomment>Game chat channel name, slot 39</extracomment>
        <translation>Chatkanal 4</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="85"/>
        <source>Chat channel 5</source>
        <extracomment>Game chat channel name, slot 40</extracomment>
        <translation>Chatkanal 5</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="87"/>
        <source>Chat channel 6</source>
        <extracomment>Game chat channel name, slot 41</extracomment>
        <translation>Chatkanal 6</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="89"/>
        <source>Chat channel 7</source>
        <extracomment>Game chat channel name, slot 42</extracomment>
        <translation>Chatkanal 7</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="91"/>
        <source>Chat channel 8</source>
        <extracomment>Game chat channel name, slot 43</extracomment>
        <translation>Chatkanal 8</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="93"/>
        <source>Chat channel 9</source>
        <extracomment>Game chat channel name, slot 44</extracomment>
        <translation>Chatkanal 9</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="95"/>
        <source>Chat channel 10</source>
        <extracomment>Game chat channel name, slot 45</extracomment>
        <translation>Chatkanal 10</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="97"/>
        <source>Melee criticals (yours)</source>
        <extracomment>Game chat channel name, slot 46</extracomment>
        <translation>Kritische Nahkampftreffer (eigene)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="99"/>
        <source>Spell and DoT criticals (yours)</source>
        <extracomment>Game chat channel name, slot 47</extracomment>
        <translation>Kritische Zauber und DoTs (eigene)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="101"/>
        <source>Too far away (melee)</source>
        <extracomment>Game chat channel name, slot 48</extracomment>
        <translation>Zu weit entfernt (Nahkampf)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="103"/>
        <source>NPC rampage</source>
        <extracomment>Game chat channel name, slot 49</extracomment>
        <translation>NSC-Amoklauf</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="105"/>
        <source>NPC flurry</source>
        <extracomment>Game chat channel name, slot 50</extracomment>
        <translation>NSC-Angriffswirbel</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="107"/>
        <source>NPC enrage</source>
        <extracomment>Game chat channel name, slot 51</extracomment>
        <translation>NSC-Raserei</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="109"/>
        <source>Say echo</source>
        <extracomment>Game chat channel name, slot 52</extracomment>
        <translation>Sagen (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="111"/>
        <source>Tell echo</source>
        <extracomment>Game chat channel name, slot 53</extracomment>
        <translation>Flüstern (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="113"/>
        <source>Group echo</source>
        <extracomment>Game chat channel name, slot 54</extracomment>
        <translation>Gruppe (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="115"/>
        <source>Guild echo</source>
        <extracomment>Game chat channel name, slot 55</extracomment>
        <translation>Gilde (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="117"/>
        <source>OOC echo</source>
        <extracomment>Game chat channel name, slot 56</extracomment>
        <translation>OOC (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="119"/>
        <source>Auction echo</source>
        <extracomment>Game chat channel name, slot 57</extracomment>
        <translation>Auktion (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="121"/>
        <source>Shout echo</source>
        <extracomment>Game chat channel name, slot 58</extracomment>
        <translation>Rufen (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="123"/>
        <source>Emote echo</source>
        <extracomment>Game chat channel name, slot 59</extracomment>
        <translation>Emote (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="125"/>
        <source>Chat channel 1 echo</source>
        <extracomment>Game chat channel name, slot 60</extracomment>
        <translation>Chatkanal 1 (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="127"/>
        <source>Chat channel 2 echo</source>
        <extracomment>Game chat channel name, slot 61</extracomment>
        <translation>Chatkanal 2 (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="129"/>
        <source>Chat channel 3 echo</source>
        <extracomment>Game chat channel name, slot 62</extracomment>
        <translation>Chatkanal 3 (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="131"/>
        <source>Chat channel 4 echo</source>
        <extracomment>Game chat channel name, slot 63</extracomment>
        <translation>Chatkanal 4 (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="133"/>
        <source>Chat channel 5 echo</source>
        <extracomment>Game chat channel name, slot 64</extracomment>
        <translation>Chatkanal 5 (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="135"/>
        <source>Chat channel 6 echo</source>
        <extracomment>Game chat channel name, slot 65</extracomment>
        <translation>Chatkanal 6 (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="137"/>
        <source>Chat channel 7 echo</source>
        <extracomment>Game chat channel name, slot 66</extracomment>
        <translation>Chatkanal 7 (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="139"/>
        <source>Chat channel 8 echo</source>
        <extracomment>Game chat channel name, slot 67</extracomment>
        <translation>Chatkanal 8 (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="141"/>
        <source>Chat channel 9 echo</source>
        <extracomment>Game chat channel name, slot 68</extracomment>
        <translation>Chatkanal 9 (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="143"/>
        <source>Chat channel 10 echo</source>
        <extracomment>Game chat channel name, slot 69</extracomment>
        <translation>Chatkanal 10 (Echo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="145"/>
        <source>Avatar command output</source>
        <extracomment>Game chat channel name, slot 70</extracomment>
        <translation>Ausgabe von Avatar-Befehlen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="147"/>
        <source>Item links</source>
        <extracomment>Game chat channel name, slot 71</extracomment>
        <translation>Gegenstandslinks</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="149"/>
        <source>Raid say</source>
        <extracomment>Game chat channel name, slot 72</extracomment>
        <translation>Schlachtzug sagen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="151"/>
        <source>Your pet&apos;s melee</source>
        <extracomment>Game chat channel name, slot 73</extracomment>
        <translation>Nahkampf deines Begleiters</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="153"/>
        <source>Damage shield hits you</source>
        <extracomment>Game chat channel name, slot 74</extracomment>
        <translation>Schadensschild trifft dich</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="155"/>
        <source>Group and raid role messages</source>
        <extracomment>Game chat channel name, slot 75</extracomment>
        <translation>Rollenmeldungen von Gruppe und Schlachtzug</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="157"/>
        <source>Pet rampage and flurry</source>
        <extracomment>Game chat channel name, slot 76</extracomment>
        <translation>Amoklauf und Angriffswirbel des Begleiters</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="159"/>
        <source>Pet criticals</source>
        <extracomment>Game chat channel name, slot 77</extracomment>
        <translation>Kritische Treffer des Begleiters</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="161"/>
        <source>Focus item activation</source>
        <extracomment>Game chat channel name, slot 78</extracomment>
        <translation>Fokusgegenstand ausgelöst</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="163"/>
        <source>Experience gained or lost</source>
        <extracomment>Game chat channel name, slot 79</extracomment>
        <translation>Erfahrung gewonnen oder verloren</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="165"/>
        <source>System broadcasts</source>
        <extracomment>Game chat channel name, slot 80</extracomment>
        <translation>Systemmeldungen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="167"/>
        <source>Pet spells</source>
        <extracomment>Game chat channel name, slot 81</extracomment>
        <translation>Zauber des Begleiters</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="169"/>
        <source>Pet responses</source>
        <extracomment>Game chat channel name, slot 82</extracomment>
        <translation>Antworten des Begleiters</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="171"/>
        <source>Item speech</source>
        <extracomment>Game chat channel name, slot 83</extracomment>
        <translation>Sprechende Gegenstände</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="173"/>
        <source>Strikethrough</source>
        <extracomment>Game chat channel name, slot 84</extracomment>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="175"/>
        <source>Stun messages</source>
        <extracomment>Game chat channel name, slot 85</extracomment>
        <translation>Betäubungsmeldungen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="177"/>
        <source>Swarm pet death</source>
        <extracomment>Game chat channel name, slot 86</extracomment>
        <translation>Tod eines Schwarmbegleiters</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="179"/>
        <source>Fellowship messages</source>
        <extracomment>Game chat channel name, slot 87</extracomment>
        <translation>Gemeinschaftsmeldungen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="181"/>
        <source>NPC dialogue</source>
        <extracomment>Game chat channel name, slot 88</extracomment>
        <translation>NSC-Dialog</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="183"/>
        <source>NPC dialogue to you</source>
        <extracomment>Game chat channel name, slot 89</extracomment>
        <translation>NSC-Dialog an dich</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="185"/>
        <source>Guild messages</source>
        <extracomment>Game chat channel name, slot 90</extracomment>
        <translation>Gildenmeldungen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="187"/>
        <source>Mercenary tells group</source>
        <extracomment>Game chat channel name, slot 91</extracomment>
        <translation>Söldner spricht zur Gruppe</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="189"/>
        <source>Achievement links</source>
        <extracomment>Game chat channel name, slot 92</extracomment>
        <translation>Erfolgslinks</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="191"/>
        <source>Achievements (you)</source>
        <extracomment>Game chat channel name, slot 93</extracomment>
        <translation>Erfolge (eigene)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="193"/>
        <source>Achievements (others)</source>
        <extracomment>Game chat channel name, slot 94</extracomment>
        <translation>Erfolge (andere)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="195"/>
        <source>PvP messages</source>
        <extracomment>Game chat channel name, slot 95</extracomment>
        <translation>PvP-Meldungen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="197"/>
        <source>Hot button cooldown overlay</source>
        <extracomment>Game chat channel name, slot 96</extracomment>
        <translation>Abklingzeit auf Schnelltasten</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="199"/>
        <source>Aggro label: low</source>
        <extracomment>Game chat channel name, slot 97</extracomment>
        <translation>Aggro-Anzeige: niedrig</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="201"/>
        <source>Aggro label: warning</source>
        <extracomment>Game chat channel name, slot 98</extracomment>
        <translation>Aggro-Anzeige: Warnung</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="203"/>
        <source>Aggro label: most</source>
        <extracomment>Game chat channel name, slot 99</extracomment>
        <translation>Aggro-Anzeige: höchste</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="205"/>
        <source>Dialogue response links</source>
        <extracomment>Game chat channel name, slot 100</extracomment>
        <translation>Antwortlinks im Dialog</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="207"/>
        <source>Flurry (yours)</source>
        <extracomment>Game chat channel name, slot 101</extracomment>
        <translation>Angriffswirbel (eigene)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="209"/>
        <source>Debug output</source>
        <extracomment>Game chat channel name, slot 102</extracomment>
        <translation>Debug-Ausgabe</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="211"/>
        <source>NPC death notices</source>
        <extracomment>Game chat channel name, slot 103</extracomment>
        <translation>NSC-Todesmeldungen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="213"/>
        <source>Dice rolls (others)</source>
        <extracomment>Game chat channel name, slot 104</extracomment>
        <translation>Würfelwürfe (andere)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="215"/>
        <source>Dice rolls (group and raid)</source>
        <extracomment>Game chat channel name, slot 105</extracomment>
        <translation>Würfelwürfe (Gruppe und Schlachtzug)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="217"/>
        <source>Environmental damage (yours)</source>
        <extracomment>Game chat channel name, slot 106</extracomment>
        <translation>Umgebungsschaden (eigener)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="219"/>
        <source>Environmental damage (others)</source>
        <extracomment>Game chat channel name, slot 107</extracomment>
        <translation>Umgebungsschaden (andere)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="221"/>
        <source>Damage shield (yours)</source>
        <extracomment>Game chat channel name, slot 108</extracomment>
        <translation>Schadensschild (eigener)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="223"/>
        <source>Damage shield (other hits other)</source>
        <extracomment>Game chat channel name, slot 109</extracomment>
        <translation>Schadensschild (andere treffen andere)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="225"/>
        <source>Event messages</source>
        <extracomment>Game chat channel name, slot 110</extracomment>
        <translation>Ereignismeldungen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="227"/>
        <source>Spell overwritten (detrimental)</source>
        <extracomment>Game chat channel name, slot 111</extracomment>
        <translation>Zauber überschrieben (schädlich)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="229"/>
        <source>Spell overwritten (beneficial)</source>
        <extracomment>Game chat channel name, slot 112</extracomment>
        <translation>Zauber überschrieben (nützlich)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="231"/>
        <source>Command cannot be used</source>
        <extracomment>Game chat channel name, slot 113</extracomment>
        <translation>Befehl nicht verwendbar</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="233"/>
        <source>Combat ability reuse timer</source>
        <extracomment>Game chat channel name, slot 114</extracomment>
        <translation>Abklingzeit von Kampffähigkeiten</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="235"/>
        <source>AA reuse timer</source>
        <extracomment>Game chat channel name, slot 115</extracomment>
        <translation>Abklingzeit von AA-Fähigkeiten</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="237"/>
        <source>Item destroyed</source>
        <extracomment>Game chat channel name, slot 116</extracomment>
        <translation>Gegenstand zerstört</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="239"/>
        <source>Auras (yours)</source>
        <extracomment>Game chat channel name, slot 117</extracomment>
        <translation>Auren (eigene)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="241"/>
        <source>Auras (others)</source>
        <extracomment>Game chat channel name, slot 118</extracomment>
        <translation>Auren (andere)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="243"/>
        <source>Heals (yours)</source>
        <extracomment>Game chat channel name, slot 119</extracomment>
        <translation>Heilungen (eigene)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="245"/>
        <source>Heals (others)</source>
        <extracomment>Game chat channel name, slot 120</extracomment>
        <translation>Heilungen (andere)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="247"/>
        <source>DoTs (yours)</source>
        <extracomment>Game chat channel name, slot 121</extracomment>
        <translation>DoTs (eigene)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="249"/>
        <source>DoTs (others)</source>
        <extracomment>Game chat channel name, slot 122</extracomment>
        <translation>DoTs (andere)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="251"/>
        <source>Bard songs on pets</source>
        <extracomment>Game chat channel name, slot 123</extracomment>
        <translation>Bardenlieder auf Begleiter</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="253"/>
        <source>Direct damage (others)</source>
        <extracomment>Game chat channel name, slot 124</extracomment>
        <translation>Direktschaden (andere)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="255"/>
        <source>Spell emotes</source>
        <extracomment>Game chat channel name, slot 125</extracomment>
        <translation>Zauber-Emotes</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="257"/>
        <source>Faction links</source>
        <extracomment>Game chat channel name, slot 126</extracomment>
        <translation>Fraktionslinks</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="259"/>
        <source>Taunt messages</source>
        <extracomment>Game chat channel name, slot 127</extracomment>
        <translation>Spottmeldungen</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="261"/>
        <source>Combat abilities and disciplines (others)</source>
        <extracomment>Game chat channel name, slot 128</extracomment>
        <translation>Kampffähigkeiten und Disziplinen (andere)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="263"/>
        <source>Item stat positive</source>
        <extracomment>Game chat channel name, slot 129</extracomment>
        <translation>Gegenstandswert positiv</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="265"/>
        <source>Item stat negative</source>
        <extracomment>Game chat channel name, slot 130</extracomment>
        <translation>Gegenstandswert negativ</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="267"/>
        <source>Encounter lock: attackable</source>
        <extracomment>Game chat channel name, slot 131</extracomment>
        <translation>Begegnungssperre: angreifbar</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="269"/>
        <source>Encounter lock: unattackable</source>
        <extracomment>Game chat channel name, slot 132</extracomment>
        <translation>Begegnungssperre: nicht angreifbar</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="271"/>
        <source>Food and drink</source>
        <extracomment>Game chat channel name, slot 133</extracomment>
        <translation>Essen und Trinken</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="273"/>
        <source>Raid victory</source>
        <extracomment>Game chat channel name, slot 134</extracomment>
        <translation>Sieg des Schlachtzugs</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="275"/>
        <source>Tarv says, &apos;What a glorious day.&apos;</source>
        <extracomment>Game chat channel example line, slot 1</extracomment>
        <translation>Tarv sagt: &apos;Was für ein herrlicher Tag.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="277"/>
        <source>Tarv tells you, &apos;I found your corpse!&apos;</source>
        <extracomment>Game chat channel example line, slot 2</extracomment>
        <translation>Tarv flüstert dir zu: &apos;Ich habe deine Leiche gefunden!&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="279"/>
        <source>Tarv tells the group, &apos;Buff me!&apos;</source>
        <extracomment>Game chat channel example line, slot 3</extracomment>
        <translation>Tarv sagt der Gruppe: &apos;Bufft mich!&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="281"/>
        <source>Tarv tells the guild, &apos;Uh, when did I join this guild?&apos;</source>
        <extracomment>Game chat channel example line, slot 4</extracomment>
        <translation>Tarv sagt der Gilde: &apos;Äh, wann bin ich eigentlich dieser Gilde beigetreten?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="283"/>
        <source>Tarv says out of character, &apos;Everquest sure is addictive.&apos;</source>
        <extracomment>Game chat channel example line, slot 5</extracomment>
        <translation>Tarv sagt (OOC): &apos;Everquest macht echt süchtig.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="285"/>
        <source>Tarv auctions, &apos;WTS bone chips, 3pp a stack.&apos;</source>
        <extracomment>Game chat channel example line, slot 6</extracomment>
        <translation>Tarv versteigert: &apos;VK Knochensplitter, 3pp der Stapel.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="287"/>
        <source>Tarv shouts, &apos;Train coming through!!&apos;</source>
        <extracomment>Game chat channel example line, slot 7</extracomment>
        <translation>Tarv ruft: &apos;Zug kommt durch!!&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="289"/>
        <source>Tarv bows before Wembik.</source>
        <extracomment>Game chat channel example line, slot 8</extracomment>
        <translation>Tarv verbeugt sich vor Wembik.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="291"/>
        <source>You begin casting Minor Healing.</source>
        <extracomment>Game chat channel example line, slot 9</extracomment>
        <translation>Du beginnst, Kleine Heilung zu wirken.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="293"/>
        <source>You slash a goblin for 10 points of damage.</source>
        <extracomment>Game chat channel example line, slot 10</extracomment>
        <translation>Du schlitzt einen Goblin für 10 Schadenspunkte.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="295"/>
        <source>A goblin bashes YOU for 1 point of damage.</source>
        <extracomment>Game chat channel example line, slot 11</extracomment>
        <translation>Ein Goblin schlägt DICH für 1 Schadenspunkt.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="297"/>
        <source>You try to slash a goblin, but miss!</source>
        <extracomment>Game chat channel example line, slot 12</extracomment>
        <translation>Du versuchst, einen Goblin zu schlitzen, aber verfehlst!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="299"/>
        <source>A goblin tries to bash YOU, but misses!</source>
        <extracomment>Game chat channel example line, slot 13</extracomment>
        <translation>Ein Goblin versucht, DICH zu schlagen, verfehlt aber!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="301"/>
        <source>Tarv has defeated Wembik in a duel to the death!</source>
        <extracomment>Game chat channel example line, slot 14</extracomment>
        <translation>Tarv hat Wembik in einem Duell auf Leben und Tod besiegt!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="303"/>
        <source>You have become better at Swimming! (55)</source>
        <extracomment>Game chat channel example line, slot 15</extracomment>
        <translation>Du bist besser im Schwimmen geworden! (55)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="305"/>
        <source>You assume a defensive stance.</source>
        <extracomment>Game chat channel example line, slot 16</extracomment>
        <translation>Du nimmst eine Verteidigungshaltung ein.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="307"/>
        <source>This channel is not used by the game.</source>
        <extracomment>Game chat channel example line, slot 17</extracomment>
        <translation>Dieser Kanal wird vom Spiel nicht benutzt.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="309"/>
        <source>You can&apos;t use that command here.</source>
        <extracomment>Game chat channel example line, slot 18</extracomment>
        <translation>Diesen Befehl kannst du hier nicht benutzen.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="311"/>
        <source>Your faction standing with Guards of Qeynos got better.</source>
        <extracomment>Game chat channel example line, slot 19</extracomment>
        <translation>Dein Ansehen bei den Wachen von Qeynos hat sich verbessert.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="313"/>
        <source>Merchant Dorn tells you, &apos;I&apos;ll give you 3 gold pieces for the Cracked Staff.&apos;</source>
        <extracomment>Game chat channel example line, slot 20</extracomment>
        <translation>Händler Dorn flüstert dir zu: &apos;Ich gebe dir 3 Goldstücke für den Gesprungenen Stab.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="315"/>
        <source>You receive 2 gold, 3 silver from Merchant Dorn for the Cracked Staff.</source>
        <extracomment>Game chat channel example line, slot 21</extracomment>
        <translation>Du erhältst 2 Gold, 3 Silber von Händler Dorn für den Gesprungenen Stab.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="317"/>
        <source>You have been slain by a gnoll pup!</source>
        <extracomment>Game chat channel example line, slot 22</extracomment>
        <translation>Du wurdest von einem Gnollwelpen getötet!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="319"/>
        <source>Wembik has been slain by an orc centurion!</source>
        <extracomment>Game chat channel example line, slot 23</extracomment>
        <translation>Wembik wurde von einem Ork-Zenturio getötet!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="321"/>
        <source>Wembik slashes a gnoll for 27 points of damage.</source>
        <extracomment>Game chat channel example line, slot 24</extracomment>
        <translation>Wembik schlitzt einen Gnoll für 27 Schadenspunkte.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="323"/>
        <source>Wembik tries to slash a gnoll, but misses!</source>
        <extracomment>Game chat channel example line, slot 25</extracomment>
        <translation>Wembik versucht, einen Gnoll zu schlitzen, verfehlt aber!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="325"/>
        <source>[50 Warrior] Tarv (Barbarian) &lt;Knights of Norrath&gt; ZONE: qeynos</source>
        <extracomment>Game chat channel example line, slot 26</extracomment>
        <translation>[50 Krieger] Tarv (Barbar) &lt;Ritter von Norrath&gt; ZONE: qeynos</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="327"/>
        <source>Wembik yells for help, &apos;Help me! A gnoll is attacking me!&apos;</source>
        <extracomment>Game chat channel example line, slot 27</extracomment>
        <translation>Wembik ruft um Hilfe: &apos;Hilfe! Ein Gnoll greift mich an!&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="329"/>
        <source>A gnoll was hit by non-melee for 42 points of damage.</source>
        <extracomment>Game chat channel example line, slot 28</extracomment>
        <translation>Ein Gnoll wurde von Nicht-Nahkampf für 42 Schadenspunkte getroffen.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="331"/>
        <source>Your Spirit of Wolf spell has worn off.</source>
        <extracomment>Game chat channel example line, slot 29</extracomment>
        <translation>Dein Zauber Geist des Wolfes ist abgeklungen.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="333"/>
        <source>You receive 4 silver and 9 copper as your split.</source>
        <extracomment>Game chat channel example line, slot 30</extracomment>
        <translation>Du erhältst 4 Silber und 9 Kupfer als deinen Anteil.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="335"/>
        <source>--You have looted a Bone Chip.--</source>
        <extracomment>Game chat channel example line, slot 31</extracomment>
        <translation>--Du hast einen Knochensplitter geplündert.--</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="337"/>
        <source>**A Magic Die is rolled by Tarv. It could have been any number from 0 to 100, but this time it turned up a 73.</source>
        <extracomment>Game chat channel example line, slot 32</extracomment>
        <translation>**Tarv würfelt mit einem magischen Würfel. Jede Zahl von 0 bis 100 war möglich, diesmal ist es eine 73.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="339"/>
        <source>Wembik&apos;s feet leave the ground.</source>
        <extracomment>Game chat channel example line, slot 33</extracomment>
        <translation>Wembiks Füße heben vom Boden ab.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="341"/>
        <source>Your target resisted the Lull spell.</source>
        <extracomment>Game chat channel example line, slot 34</extracomment>
        <translation>Dein Ziel hat dem Zauber Einlullen widerstanden.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="343"/>
        <source>You are now in channels 1) General  2) Tradeskills.</source>
        <extracomment>Game chat channel example line, slot 35</extracomment>
        <translation>Du bist jetzt in den Kanälen 1) General  2) Tradeskills.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="345"/>
        <source>Wembik tells General:1, &apos;Anyone seen the Ring War start?&apos;</source>
        <extracomment>Game chat channel example line, slot 36</extracomment>
        <translation>Wembik sagt General:1: &apos;Hat jemand den Beginn des Ringkriegs gesehen?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="347"/>
        <source>Wembik tells Tradeskills:2, &apos;What&apos;s the recipe for a jumjum cake?&apos;</source>
        <extracomment>Game chat channel example line, slot 37</extracomment>
        <translation>Wembik sagt Tradeskills:2: &apos;Wie ist das Rezept für Jumjum-Kuchen?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="349"/>
        <source>Wembik tells Raid:3, &apos;Pulling in thirty seconds.&apos;</source>
        <extracomment>Game chat channel example line, slot 38</extracomment>
        <translation>Wembik sagt Raid:3: &apos;Pull in dreißig Sekunden.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="351"/>
        <source>Wembik tells Lfg:4, &apos;Level 20 cleric looking for a group.&apos;</source>
        <extracomment>Game chat channel example line, slot 39</extracomment>
        <translation>Wembik sagt Lfg:4: &apos;Klerikerin Stufe 20 sucht Gruppe.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="353"/>
        <source>Wembik tells Trade:5, &apos;WTB Fine Steel Long Sword.&apos;</source>
        <extracomment>Game chat channel example line, slot 40</extracomment>
        <translation>Wembik sagt Trade:5: &apos;K Feines Stahllangschwert.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="355"/>
        <source>Wembik tells Bards:6, &apos;Anyone have Selo&apos;s Accelerando to share?&apos;</source>
        <extracomment>Game chat channel example line, slot 41</extracomment>
        <translation>Wembik sagt Bards:6: &apos;Kann jemand Selos Accelerando teilen?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="357"/>
        <source>Wembik tells Pvp:7, &apos;Who&apos;s camping the Karana bridge?&apos;</source>
        <extracomment>Game chat channel example line, slot 42</extracomment>
        <translation>Wembik sagt Pvp:7: &apos;Wer campt an der Karana-Brücke?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="359"/>
        <source>Wembik tells Friends:8, &apos;Back in ten.&apos;</source>
        <extracomment>Game chat channel example line, slot 43</extracomment>
        <translation>Wembik sagt Friends:8: &apos;Bin in zehn Minuten zurück.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="361"/>
        <source>Wembik tells Alts:9, &apos;Moving my mule to the bazaar.&apos;</source>
        <extracomment>Game chat channel example line, slot 44</extracomment>
        <translation>Wembik sagt Alts:9: &apos;Bringe meinen Lastesel zum Basar.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="363"/>
        <source>Wembik tells Guildlead:10, &apos;Officer meeting after the raid.&apos;</source>
        <extracomment>Game chat channel example line, slot 45</extracomment>
        <translation>Wembik sagt Guildlead:10: &apos;Offizierstreffen nach dem Raid.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="365"/>
        <source>You score a critical hit! (84)</source>
        <extracomment>Game chat channel example line, slot 46</extracomment>
        <translation>Du landest einen kritischen Treffer! (84)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="367"/>
        <source>You deliver a critical blast! (512)</source>
        <extracomment>Game chat channel example line, slot 47</extracomment>
        <translation>Du entfesselst einen kritischen Stoß! (512)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="369"/>
        <source>Your target is too far away, get closer!</source>
        <extracomment>Game chat channel example line, slot 48</extracomment>
        <translation>Dein Ziel ist zu weit entfernt, geh näher heran!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="371"/>
        <source>An ancient wurm goes on a RAMPAGE!</source>
        <extracomment>Game chat channel example line, slot 49</extracomment>
        <translation>Ein uralter Wurm läuft AMOK!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="373"/>
        <source>An ancient wurm executes a FLURRY of attacks on Tarv!</source>
        <extracomment>Game chat channel example line, slot 50</extracomment>
        <translation>Ein uralter Wurm führt einen ANGRIFFSWIRBEL gegen Tarv aus!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="375"/>
        <source>An ancient wurm has become ENRAGED.</source>
        <extracomment>Game chat channel example line, slot 51</extracomment>
        <translation>Ein uralter Wurm gerät in RASEREI.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="377"/>
        <source>You say, &apos;Hail, Guard Elias&apos;</source>
        <extracomment>Game chat channel example line, slot 52</extracomment>
        <translation>Du sagst: &apos;Sei gegrüßt, Wache Elias&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="379"/>
        <source>You told Wembik, &apos;Be right there.&apos;</source>
        <extracomment>Game chat channel example line, slot 53</extracomment>
        <translation>Du hast Wembik zugeflüstert: &apos;Bin gleich da.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="381"/>
        <source>You tell your party, &apos;Incoming, two gnolls.&apos;</source>
        <extracomment>Game chat channel example line, slot 54</extracomment>
        <translation>Du sagst deiner Gruppe: &apos;Achtung, zwei Gnolle im Anmarsch.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="383"/>
        <source>You say to your guild, &apos;Raid tonight at eight.&apos;</source>
        <extracomment>Game chat channel example line, slot 55</extracomment>
        <translation>Du sagst deiner Gilde: &apos;Raid heute Abend um acht.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="385"/>
        <source>You say out of character, &apos;Anyone know where the newbie armor is?&apos;</source>
        <extracomment>Game chat channel example line, slot 56</extracomment>
        <translation>Du sagst (OOC): &apos;Weiß jemand, wo es die Anfängerrüstung gibt?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="387"/>
        <source>You auction, &apos;WTS Cloth Cap, 5pp.&apos;</source>
        <extracomment>Game chat channel example line, slot 57</extracomment>
        <translation>Du versteigerst: &apos;VK Stoffkappe, 5pp.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="389"/>
        <source>You shout, &apos;Train to zone!&apos;</source>
        <extracomment>Game chat channel example line, slot 58</extracomment>
        <translation>Du rufst: &apos;Zug zur Zone!&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="391"/>
        <source>You wave at Wembik.</source>
        <extracomment>Game chat channel example line, slot 59</extracomment>
        <translation>Du winkst Wembik zu.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="393"/>
        <source>You tell General:1, &apos;Anyone know where the Ring War starts?&apos;</source>
        <extracomment>Game chat channel example line, slot 60</extracomment>
        <translation>Du sagst General:1: &apos;Weiß jemand, wo der Ringkrieg beginnt?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="395"/>
        <source>You tell Tradeskills:2, &apos;Selling jumjum cakes in the bazaar.&apos;</source>
        <extracomment>Game chat channel example line, slot 61</extracomment>
        <translation>Du sagst Tradeskills:2: &apos;Verkaufe Jumjum-Kuchen im Basar.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="397"/>
        <source>You tell Raid:3, &apos;In position.&apos;</source>
        <extracomment>Game chat channel example line, slot 62</extracomment>
        <translation>Du sagst Raid:3: &apos;In Position.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="399"/>
        <source>You tell Lfg:4, &apos;Level 20 warrior LFG.&apos;</source>
        <extracomment>Game chat channel example line, slot 63</extracomment>
        <translation>Du sagst Lfg:4: &apos;Krieger Stufe 20 sucht Gruppe.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="401"/>
        <source>You tell Trade:5, &apos;WTS Rusty Dagger, cheap.&apos;</source>
        <extracomment>Game chat channel example line, slot 64</extracomment>
        <translation>Du sagst Trade:5: &apos;VK Rostiger Dolch, günstig.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="403"/>
        <source>You tell Bards:6, &apos;Twisting four songs, finally.&apos;</source>
        <extracomment>Game chat channel example line, slot 65</extracomment>
        <translation>Du sagst Bards:6: &apos;Endlich vier Lieder im Wechsel.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="405"/>
        <source>You tell Pvp:7, &apos;Stay off the bridge.&apos;</source>
        <extracomment>Game chat channel example line, slot 66</extracomment>
        <translation>Du sagst Pvp:7: &apos;Bleibt weg von der Brücke.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="407"/>
        <source>You tell Friends:8, &apos;Good night all.&apos;</source>
        <extracomment>Game chat channel example line, slot 67</extracomment>
        <translation>Du sagst Friends:8: &apos;Gute Nacht zusammen.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="409"/>
        <source>You tell Alts:9, &apos;Mule parked.&apos;</source>
        <extracomment>Game chat channel example line, slot 68</extracomment>
        <translation>Du sagst Alts:9: &apos;Lastesel geparkt.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="411"/>
        <source>You tell Guildlead:10, &apos;Meeting confirmed.&apos;</source>
        <extracomment>Game chat channel example line, slot 69</extracomment>
        <translation>Du sagst Guildlead:10: &apos;Treffen bestätigt.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="413"/>
        <source>Avatar command output appears here.</source>
        <extracomment>Game chat channel example line, slot 70</extracomment>
        <translation>Hier erscheint die Ausgabe von Avatar-Befehlen.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="415"/>
        <source>Wembik auctions, &apos;WTS Fungus Covered Scale Tunic, 500pp.&apos;</source>
        <extracomment>Game chat channel example line, slot 71</extracomment>
        <translation>Wembik versteigert: &apos;VK Pilzbedeckte Schuppentunika, 500pp.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="417"/>
        <source>Wembik tells the raid, &apos;Everyone on the left wall.&apos;</source>
        <extracomment>Game chat channel example line, slot 72</extracomment>
        <translation>Wembik sagt dem Schlachtzug: &apos;Alle an die linke Wand.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="419"/>
        <source>Your pet hits a gnoll for 12 points of damage.</source>
        <extracomment>Game chat channel example line, slot 73</extracomment>
        <translation>Dein Begleiter trifft einen Gnoll für 12 Schadenspunkte.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="421"/>
        <source>YOU are burned by a fire beetle for 3 points of damage.</source>
        <extracomment>Game chat channel example line, slot 74</extracomment>
        <translation>DU wirst von einem Feuerkäfer für 3 Schadenspunkte verbrannt.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="423"/>
        <source>You are now the main assist of your group.</source>
        <extracomment>Game chat channel example line, slot 75</extracomment>
        <translation>Du bist jetzt der Hauptassistent deiner Gruppe.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="425"/>
        <source>Your pet goes on a RAMPAGE!</source>
        <extracomment>Game chat channel example line, slot 76</extracomment>
        <translation>Dein Begleiter läuft AMOK!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="427"/>
        <source>Your pet scores a critical hit! (38)</source>
        <extracomment>Game chat channel example line, slot 77</extracomment>
        <translation>Dein Begleiter landet einen kritischen Treffer! (38)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="429"/>
        <source>Your Improved Healing I focus increased the amount healed.</source>
        <extracomment>Game chat channel example line, slot 78</extracomment>
        <translation>Dein Fokus Verbesserte Heilung I hat die Heilmenge erhöht.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="431"/>
        <source>You gain experience!!</source>
        <extracomment>Game chat channel example line, slot 79</extracomment>
        <translation>Du gewinnst Erfahrung!!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="433"/>
        <source>Server restart in 10 minutes.</source>
        <extracomment>Game chat channel example line, slot 80</extracomment>
        <translation>Serverneustart in 10 Minuten.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="435"/>
        <source>Your pet begins to cast a spell.</source>
        <extracomment>Game chat channel example line, slot 81</extracomment>
        <translation>Dein Begleiter beginnt, einen Zauber zu wirken.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="437"/>
        <source>Boneman says, &apos;Attacking a gnoll Master.&apos;</source>
        <extracomment>Game chat channel example line, slot 82</extracomment>
        <translation>Knochenmann sagt: &apos;Greife einen Gnoll an, Meister.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="439"/>
        <source>Your Singing Steel Breastplate hums softly.</source>
        <extracomment>Game chat channel example line, slot 83</extracomment>
        <translation>Dein Singender Stahlbrustpanzer summt leise.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="441"/>
        <source>Wembik says, &apos;This is a test.&apos;</source>
        <extracomment>Game chat channel example line, slot 84</extracomment>
        <translation>Wembik sagt: &apos;Das ist ein Test.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="443"/>
        <source>You are stunned!</source>
        <extracomment>Game chat channel example line, slot 85</extracomment>
        <translation>Du bist betäubt!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="445"/>
        <source>Your swarm pet has been slain.</source>
        <extracomment>Game chat channel example line, slot 86</extracomment>
        <translation>Dein Schwarmbegleiter wurde getötet.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="447"/>
        <source>Wembik tells the fellowship, &apos;Campfire is up.&apos;</source>
        <extracomment>Game chat channel example line, slot 87</extracomment>
        <translation>Wembik sagt der Gemeinschaft: &apos;Das Lagerfeuer brennt.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="449"/>
        <source>Guard Elias says, &apos;Greetings, citizen. Watch for gnolls near the gates.&apos;</source>
        <extracomment>Game chat channel example line, slot 88</extracomment>
        <translation>Wache Elias sagt: &apos;Seid gegrüßt, Bürger. Achtet auf Gnolle nahe den Toren.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="451"/>
        <source>Guard Elias whispers to you, &apos;The captain is looking for you.&apos;</source>
        <extracomment>Game chat channel example line, slot 89</extracomment>
        <translation>Wache Elias flüstert dir zu: &apos;Der Hauptmann sucht dich.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="453"/>
        <source>Wembik has joined the guild.</source>
        <extracomment>Game chat channel example line, slot 90</extracomment>
        <translation>Wembik ist der Gilde beigetreten.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="455"/>
        <source>Your mercenary tells the group, &apos;I am now healing.&apos;</source>
        <extracomment>Game chat channel example line, slot 91</extracomment>
        <translation>Dein Söldner sagt der Gruppe: &apos;Ich heile jetzt.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="457"/>
        <source>Wembik has completed the achievement: Explorer of the Plains.</source>
        <extracomment>Game chat channel example line, slot 92</extracomment>
        <translation>Wembik hat den Erfolg errungen: Entdecker der Ebenen.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="459"/>
        <source>You have completed the achievement: Qeynos Hills Slayer.</source>
        <extracomment>Game chat channel example line, slot 93</extracomment>
        <translation>Du hast den Erfolg errungen: Schlächter der Qeynos-Hügel.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="461"/>
        <source>Wembik has completed the achievement: Tradeskill Master.</source>
        <extracomment>Game chat channel example line, slot 94</extracomment>
        <translation>Wembik hat den Erfolg errungen: Handwerksmeister.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="463"/>
        <source>Tarv has been slain by Wembik in the arena!</source>
        <extracomment>Game chat channel example line, slot 95</extracomment>
        <translation>Tarv wurde in der Arena von Wembik getötet!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="465"/>
        <source>Hot button ready: Kick.</source>
        <extracomment>Game chat channel example line, slot 96</extracomment>
        <translation>Schnelltaste bereit: Treten.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="467"/>
        <source>Low aggro on a gnoll.</source>
        <extracomment>Game chat channel example line, slot 97</extracomment>
        <translation>Wenig Aggro auf einem Gnoll.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="469"/>
        <source>Warning: you are close to taking aggro from a gnoll.</source>
        <extracomment>Game chat channel example line, slot 98</extracomment>
        <translation>Warnung: Du ziehst gleich die Aggro eines Gnolls auf dich.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="471"/>
        <source>You have the most aggro on a gnoll.</source>
        <extracomment>Game chat channel example line, slot 99</extracomment>
        <translation>Du hast die meiste Aggro auf einem Gnoll.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="473"/>
        <source>Guard Elias says, &apos;Will you help us with the [gnolls]?&apos;</source>
        <extracomment>Game chat channel example line, slot 100</extracomment>
        <translation>Wache Elias sagt: &apos;Helft Ihr uns mit den [Gnollen]?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="475"/>
        <source>You execute a FLURRY of attacks!</source>
        <extracomment>Game chat channel example line, slot 101</extracomment>
        <translation>Du führst einen ANGRIFFSWIRBEL aus!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="477"/>
        <source>Debug: zone 2, location 123, 45, 6.</source>
        <extracomment>Game chat channel example line, slot 102</extracomment>
        <translation>Debug: Zone 2, Position 123, 45, 6.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="479"/>
        <source>A gnoll has been slain by Wembik!</source>
        <extracomment>Game chat channel example line, slot 103</extracomment>
        <translation>Ein Gnoll wurde von Wembik getötet!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="481"/>
        <source>**A Magic Die is rolled by Wembik. It could have been any number from 0 to 1000, but this time it turned up a 512.</source>
        <extracomment>Game chat channel example line, slot 104</extracomment>
        <translation>**Wembik würfelt mit einem magischen Würfel. Jede Zahl von 0 bis 1000 war möglich, diesmal ist es eine 512.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="483"/>
        <source>**A Magic Die is rolled by a group member. It could have been any number from 0 to 100, but this time it turned up a 17.</source>
        <extracomment>Game chat channel example line, slot 105</extracomment>
        <translation>**Ein Gruppenmitglied würfelt mit einem magischen Würfel. Jede Zahl von 0 bis 100 war möglich, diesmal ist es eine 17.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="485"/>
        <source>You were hurt by falling for 12 points of damage.</source>
        <extracomment>Game chat channel example line, slot 106</extracomment>
        <translation>Du hast dich beim Fallen verletzt: 12 Schadenspunkte.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="487"/>
        <source>Wembik was hurt by falling for 30 points of damage.</source>
        <extracomment>Game chat channel example line, slot 107</extracomment>
        <translation>Wembik hat sich beim Fallen verletzt: 30 Schadenspunkte.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="489"/>
        <source>A gnoll is pierced by YOUR thorns for 6 points of non-melee damage.</source>
        <extracomment>Game chat channel example line, slot 108</extracomment>
        <translation>Ein Gnoll wird von DEINEN Dornen für 6 Punkte Nicht-Nahkampfschaden durchbohrt.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="491"/>
        <source>A gnoll is burned by Wembik&apos;s flames for 8 points of non-melee damage.</source>
        <extracomment>Game chat channel example line, slot 109</extracomment>
        <translation>Ein Gnoll wird von Wembiks Flammen für 8 Punkte Nicht-Nahkampfschaden verbrannt.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="493"/>
        <source>The Feast of Giving has begun in Norrath!</source>
        <extracomment>Game chat channel example line, slot 110</extracomment>
        <translation>Das Fest des Gebens hat in Norrath begonnen!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="495"/>
        <source>Your Tashan&apos;s Spell would not take hold: a stronger spell is active.</source>
        <extracomment>Game chat channel example line, slot 111</extracomment>
        <translation>Dein Zauber Tashans Bann greift nicht: Ein stärkerer Zauber ist aktiv.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="497"/>
        <source>Your Spirit of Wolf was replaced by a stronger Spirit of Eagle.</source>
        <extracomment>Game chat channel example line, slot 112</extracomment>
        <translation>Dein Geist des Wolfes wurde durch einen stärkeren Geist des Adlers ersetzt.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="499"/>
        <source>You cannot use this command right now.</source>
        <extracomment>Game chat channel example line, slot 113</extracomment>
        <translation>Du kannst diesen Befehl gerade nicht benutzen.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="501"/>
        <source>You can use the ability Kick again in 8 seconds.</source>
        <extracomment>Game chat channel example line, slot 114</extracomment>
        <translation>Du kannst die Fähigkeit Treten in 8 Sekunden wieder benutzen.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="503"/>
        <source>You can use the ability Lay on Hands again in 20 minutes.</source>
        <extracomment>Game chat channel example line, slot 115</extracomment>
        <translation>Du kannst die Fähigkeit Handauflegen in 20 Minuten wieder benutzen.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="505"/>
        <source>Your Rusty Dagger crumbles to dust.</source>
        <extracomment>Game chat channel example line, slot 116</extracomment>
        <translation>Dein Rostiger Dolch zerfällt zu Staub.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="507"/>
        <source>You create an aura of Healing Light.</source>
        <extracomment>Game chat channel example line, slot 117</extracomment>
        <translation>Du erschaffst eine Aura des Heilenden Lichts.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="509"/>
        <source>Wembik creates an aura of Blazing Fury.</source>
        <extracomment>Game chat channel example line, slot 118</extracomment>
        <translation>Wembik erschafft eine Aura der Lodernden Wut.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="511"/>
        <source>You have healed Wembik for 250 hit points.</source>
        <extracomment>Game chat channel example line, slot 119</extracomment>
        <translation>Du hast Wembik um 250 Trefferpunkte geheilt.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="513"/>
        <source>Wembik has healed you for 180 hit points.</source>
        <extracomment>Game chat channel example line, slot 120</extracomment>
        <translation>Wembik hat dich um 180 Trefferpunkte geheilt.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="515"/>
        <source>A gnoll has taken 60 damage from your Poison Bolt.</source>
        <extracomment>Game chat channel example line, slot 121</extracomment>
        <translation>Ein Gnoll hat 60 Schaden durch deinen Giftbolzen erlitten.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="517"/>
        <source>A gnoll has taken 45 damage from Wembik&apos;s Ignite Blood.</source>
        <extracomment>Game chat channel example line, slot 122</extracomment>
        <translation>Ein Gnoll hat 45 Schaden durch Wembiks Blut entzünden erlitten.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="519"/>
        <source>Your pet is buffed by Wembik&apos;s song of Selo&apos;s Accelerando.</source>
        <extracomment>Game chat channel example line, slot 123</extracomment>
        <translation>Dein Begleiter wird durch Wembiks Lied Selos Accelerando gestärkt.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="521"/>
        <source>Wembik hit a gnoll for 320 points of fire damage by Flame Lick.</source>
        <extracomment>Game chat channel example line, slot 124</extracomment>
        <translation>Wembik trifft einen Gnoll mit Flammenzunge für 320 Punkte Feuerschaden.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="523"/>
        <source>A gnoll&apos;s eyes gleam with the spark of magic.</source>
        <extracomment>Game chat channel example line, slot 125</extracomment>
        <translation>Die Augen eines Gnolls funkeln vor Magie.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="525"/>
        <source>Guard Elias looks upon you warmly.</source>
        <extracomment>Game chat channel example line, slot 126</extracomment>
        <translation>Wache Elias blickt dich freundlich an.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="527"/>
        <source>Wembik taunts a gnoll to ignore others and attack him!</source>
        <extracomment>Game chat channel example line, slot 127</extracomment>
        <translation>Wembik verspottet einen Gnoll, damit er andere ignoriert und ihn angreift!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="529"/>
        <source>Wembik uses the discipline Evasive Stance.</source>
        <extracomment>Game chat channel example line, slot 128</extracomment>
        <translation>Wembik setzt die Disziplin Ausweichhaltung ein.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="531"/>
        <source>Strength: 15 (+2)</source>
        <extracomment>Game chat channel example line, slot 129</extracomment>
        <translation>Stärke: 15 (+2)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="533"/>
        <source>Agility: 8 (-3)</source>
        <extracomment>Game chat channel example line, slot 130</extracomment>
        <translation>Beweglichkeit: 8 (-3)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="535"/>
        <source>This encounter is now attackable.</source>
        <extracomment>Game chat channel example line, slot 131</extracomment>
        <translation>Diese Begegnung ist jetzt angreifbar.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="537"/>
        <source>You cannot attack this encounter; it is locked to another group.</source>
        <extracomment>Game chat channel example line, slot 132</extracomment>
        <translation>Du kannst diese Begegnung nicht angreifen; sie ist für eine andere Gruppe gesperrt.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="539"/>
        <source>You are no longer hungry. Mmmm, jumjum cake.</source>
        <extracomment>Game chat channel example line, slot 133</extracomment>
        <translation>Du bist nicht mehr hungrig. Mmmm, Jumjum-Kuchen.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="541"/>
        <source>Your raid has defeated the Avatar of War!</source>
        <extracomment>Game chat channel example line, slot 134</extracomment>
        <translation>Dein Schlachtzug hat den Avatar des Krieges besiegt!</translation>
    </message>
</context>
<context>
    <name>GameDirectory</name>
    <message>
        <location filename="extracted_texts.cpp" line="671"/>
        <source>Invalid data type for &apos;Path&apos;</source>
        <translation>Ungültiger Datentyp für &apos;Path&apos;</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <location filename="../app/window/Guide.cpp" line="146"/>
        <location filename="../app/window/Guide.cpp" line="161"/>
        <source>Palinor Guide</source>
        <translation>Palinor-Anleitung</translation>
    </message>
    <message>
        <location filename="../app/window/Guide.cpp" line="147"/>
        <source>The guide is not installed with this copy of Palinor (looked for %1).</source>
        <translation>Die Anleitung ist bei dieser Palinor-Installation nicht dabei (gesucht: %1).</translation>
    </message>
</context>
<context>
    <name>ORVColor</name>
    <message>
        <location filename="../components/ORVColor.cpp" line="226"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige Ganzzahl</translation>
    </message>
</context>
<context>
    <name>ORVDefs</name>
    <message>
        <location filename="../components/ORVDefs.cpp" line="17"/>
        <source>Invalid class typecast</source>
        <translation>Ungültige Typumwandlung</translation>
    </message>
</context>
<context>
    <name>ORVUtils</name>
    <message>
        <location filename="../components/ORVListItems.cpp" line="26"/>
        <source>%1 is an invalid index on the list of objects.</source>
        <translation>%1 ist kein gültiger Index in der Objektliste.</translation>
    </message>
    <message>
        <location filename="../components/ORVListItems.cpp" line="32"/>
        <source>The object at position %1 cannot be converted to an integer.</source>
        <translation>Das Objekt an Position %1 kann nicht in eine Ganzzahl umgewandelt werden.</translation>
    </message>
</context>
<context>
    <name>SchemeLibrary</name>
    <message>
        <location filename="extracted_texts.cpp" line="625"/>
        <source>The scheme &quot;%1&quot; was not saved. %2</source>
        <translation>Das Schema „%1“ wurde nicht gespeichert. %2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="627"/>
        <source>Give the scheme a name.</source>
        <translation>Geben Sie dem Schema einen Namen.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="629"/>
        <source>A scheme&apos;s name can have at most %1 characters.</source>
        <translation>Der Name eines Schemas darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="631"/>
        <source>A scheme named &quot;%1&quot; already exists. Choose another name.</source>
        <translation>Ein Schema namens „%1“ gibt es schon. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="633"/>
        <source>There is no scheme named &quot;%1&quot; in %2</source>
        <translation>Es gibt kein Schema namens „%1“ in %2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="635"/>
        <source>Unable to create the folder %1 for your schemes. Check that you may write there.</source>
        <translation>Der Ordner %1 für Ihre Schemata kann nicht angelegt werden. Prüfen Sie, ob Sie dort schreiben dürfen.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="637"/>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="639"/>
        <source>Unable to rename the scheme &quot;%1&quot; to &quot;%2&quot; in %3: %4</source>
        <translation>Das Schema „%1“ kann in %3 nicht in „%2“ umbenannt werden: %4</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="641"/>
        <source>Unable to delete the scheme &quot;%1&quot; (%2): %3</source>
        <translation>Das Schema „%1“ (%2) kann nicht gelöscht werden: %3</translation>
    </message>
</context>
<context>
    <name>Schemes</name>
    <message>
        <location filename="../app/schemes/BuiltinSchemes.cpp" line="45"/>
        <location filename="../app/window/frmMainSchemes.cpp" line="32"/>
        <source>Readable Classic</source>
        <translation>Klassisch lesbar</translation>
    </message>
    <message>
        <location filename="../app/schemes/BuiltinSchemes.cpp" line="45"/>
        <location filename="../app/window/frmMainSchemes.cpp" line="33"/>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <location filename="../app/schemes/BuiltinSchemes.cpp" line="46"/>
        <location filename="../app/window/frmMainSchemes.cpp" line="34"/>
        <source>Red-Green Safe</source>
        <translation>Rot-Grün-sicher</translation>
    </message>
    <message>
        <location filename="../app/schemes/BuiltinSchemes.cpp" line="46"/>
        <location filename="../app/window/frmMainSchemes.cpp" line="35"/>
        <source>Blue-Yellow Safe</source>
        <translation>Blau-Gelb-sicher</translation>
    </message>
    <message>
        <location filename="../app/schemes/BuiltinSchemes.cpp" line="47"/>
        <location filename="../app/schemes/SchemeDesigner.cpp" line="25"/>
        <location filename="../app/window/frmMainSchemes.cpp" line="36"/>
        <source>Soft</source>
        <translation>Sanft</translation>
    </message>
    <message>
        <location filename="../app/schemes/SchemeDesigner.cpp" line="23"/>
        <source>Vivid</source>
        <translation>Kräftig</translation>
    </message>
    <message>
        <location filename="../app/schemes/SchemeDesigner.cpp" line="27"/>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <location filename="../app/schemes/SchemeDesigner.cpp" line="31"/>
        <source>Close to my colors</source>
        <translation>Nah an meinen Farben</translation>
    </message>
    <message>
        <location filename="../app/schemes/Verdict.cpp" line="20"/>
        <location filename="extracted_texts.cpp" line="673"/>
        <source>slot %1 (%2)</source>
        <translation>Slot %1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/schemes/Verdict.cpp" line="83"/>
        <location filename="extracted_texts.cpp" line="675"/>
        <source>Hard to read: %1, color %2, contrast %3 (below %4)</source>
        <translation>Schwer lesbar: %1, Farbe %2, Kontrast %3 (unter %4)</translation>
    </message>
    <message>
        <location filename="../app/schemes/Verdict.cpp" line="88"/>
        <location filename="extracted_texts.cpp" line="677"/>
        <source>Look-alikes with %1: %2 and %3</source>
        <translation>Verwechselbar bei %1: %2 und %3</translation>
    </message>
    <message>
        <location filename="../app/schemes/Verdict.cpp" line="93"/>
        <location filename="extracted_texts.cpp" line="679"/>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/schemes/Verdict.cpp" line="95"/>
        <source>%n slot hard to read</source>
        <translation>
            <numerusform>%n Slot schwer lesbar</numerusform>
            <numerusform>%n Slots schwer lesbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/schemes/Verdict.cpp" line="96"/>
        <source>%n slots hard to read</source>
        <translation>
            <numerusform>%n Slot schwer lesbar</numerusform>
            <numerusform>%n Slots schwer lesbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/schemes/Verdict.cpp" line="98"/>
        <source>%n look-alike pair.</source>
        <translation>
            <numerusform>%n verwechselbares Paar.</numerusform>
            <numerusform>%n verwechselbare Paare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/schemes/Verdict.cpp" line="99"/>
        <source>%n look-alike pairs.</source>
        <translation>
            <numerusform>%n verwechselbares Paar.</numerusform>
            <numerusform>%n verwechselbare Paare.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SlotLine</name>
    <message>
        <location filename="extracted_texts.cpp" line="643"/>
        <source>slot %1 %2</source>
        <translation>Slot %1 %2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="645"/>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="647"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="649"/>
        <source>Looks like %1 with %2</source>
        <translation>Sieht bei %2 aus wie %1</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="651"/>
        <source>Slot %1, %2</source>
        <translation>Slot %1, %2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="653"/>
        <source>, game default color</source>
        <translation>, Standardfarbe des Spiels</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="655"/>
        <source>, hard to read</source>
        <translation>, schwer lesbar</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="657"/>
        <source>Slot %1: %2</source>
        <translation>Slot %1: %2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="659"/>
        <source>Game channel: %1</source>
        <translation>Spiel-Chatkanal: %1</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="661"/>
        <source>Game default (0,0,0)</source>
        <translation>Standardfarbe des Spiels (0,0,0)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="663"/>
        <source>Color: red %1, green %2, blue %3</source>
        <translation>Farbe: Rot %1, Grün %2, Blau %3</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="665"/>
        <source>Contrast %1 in the game&apos;s chat window</source>
        <translation>Kontrast %1 im Chatfenster des Spiels</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="669"/>
        <source>Tools &gt; Make Distinct tells them apart.</source>
        <translation>Extras &gt; Unterscheidbar machen trennt sie.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="667"/>
        <source>Hard to read (below %1): Tools &gt; Make Readable fixes it.</source>
        <translation>Schwer lesbar (unter %1): Extras &gt; Lesbar machen behebt das.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../app/startup/Startup.cpp" line="32"/>
        <source>Palinor found no private folder for its start-up lock, so another copy that is running can&apos;t be found, and this one can&apos;t be found by a later one. Two copies may then edit the same file</source>
        <translation>Palinor hat keinen privaten Ordner für seine Startsperre gefunden. Eine bereits laufende Kopie kann daher nicht gefunden werden, und diese nicht von einer späteren. Zwei Kopien könnten dann dieselbe Datei bearbeiten</translation>
    </message>
</context>
<context>
    <name>TChatView</name>
    <message>
        <location filename="../app/window/ChatView.cpp" line="90"/>
        <source>Chat view</source>
        <translation>Chat-Ansicht</translation>
    </message>
</context>
<context>
    <name>TColorDocument</name>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="416"/>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="502"/>
        <source>Select a file to open</source>
        <translation>Datei zum Öffnen wählen</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="491"/>
        <source>Ini files (*.ini)</source>
        <translation>Ini-Dateien (*.ini)</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="178"/>
        <source>slot %1 %2</source>
        <translation>Slot %1 %2</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="184"/>
        <source>%1 was changed by another program, and you changed the same slot differently: %2.

Keep your color, or take the file&apos;s?</source>
        <translation>%1 wurde von einem anderen Programm geändert, und Sie haben denselben Slot anders geändert: %2.

Ihre Farbe behalten oder die der Datei übernehmen?</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="187"/>
        <source>%1 was changed by another program, and you changed %3 of the same slots differently: %2.

Keep your colors, or take the file&apos;s?</source>
        <translation>%1 wurde von einem anderen Programm geändert, und Sie haben %3 derselben Slots anders geändert: %2.

Ihre Farben behalten oder die der Datei übernehmen?</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="190"/>
        <source>Keep Mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="191"/>
        <source>Take the File&apos;s</source>
        <translation>Die der Datei übernehmen</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="196"/>
        <source>Colors from %1</source>
        <translation>Farben aus %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="210"/>
        <source>%n color updated</source>
        <translation>
            <numerusform>%n Farbe aktualisiert</numerusform>
            <numerusform>%n Farben aktualisiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="211"/>
        <source>%n colors updated</source>
        <translation>
            <numerusform>%n Farbe aktualisiert</numerusform>
            <numerusform>%n Farben aktualisiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="213"/>
        <source>%n of your colors replaced</source>
        <translation>
            <numerusform>%n Ihrer Farben ersetzt</numerusform>
            <numerusform>%n Ihrer Farben ersetzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="215"/>
        <source>%n of your colors kept</source>
        <translation>
            <numerusform>%n Ihrer Farben behalten</numerusform>
            <numerusform>%n Ihrer Farben behalten</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="216"/>
        <source>%1 was changed by another program: %2</source>
        <translation>%1 wurde von einem anderen Programm geändert: %2</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="288"/>
        <source>Save the colors to another file?</source>
        <translation>Die Farben in eine andere Datei speichern?</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="301"/>
        <source>Unable to write to %1: its folder no longer exists. Save the colors to another file with File › Save As…</source>
        <translation>%1 kann nicht geschrieben werden: Ihr Ordner existiert nicht mehr. Speichern Sie die Farben mit Datei › Speichern unter… in eine andere Datei.</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="312"/>
        <source>%1 no longer exists.

Create it again whole, with the %n lines of settings it held when it was read and your colors? &quot;Colors Only&quot; creates a file that holds nothing but the colors: the game&apos;s other settings are then gone.</source>
        <translation>
            <numerusform>%1 existiert nicht mehr.

Vollständig neu anlegen, mit der %n Zeile Einstellungen, die sie beim Lesen enthielt, und Ihren Farben? „Nur Farben“ legt eine Datei an, die nur die Farben enthält: Die übrigen Einstellungen des Spiels sind dann verloren.</numerusform>
            <numerusform>%1 existiert nicht mehr.

Vollständig neu anlegen, mit den %n Zeilen Einstellungen, die sie beim Lesen enthielt, und Ihren Farben? „Nur Farben“ legt eine Datei an, die nur die Farben enthält: Die übrigen Einstellungen des Spiels sind dann verloren.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="317"/>
        <source>Create It Whole</source>
        <translation>Vollständig anlegen</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="318"/>
        <source>Colors Only</source>
        <translation>Nur Farben</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="321"/>
        <source>%1 no longer exists. Create it again with the colors only? The game&apos;s other settings are not in it.</source>
        <translation>%1 existiert nicht mehr. Nur mit den Farben neu anlegen? Die übrigen Einstellungen des Spiels sind darin nicht enthalten.</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="405"/>
        <source>Color of %1</source>
        <translation>Farbe von %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="410"/>
        <source>Color of %n slots</source>
        <translation>
            <numerusform>Farbe von %n Slot</numerusform>
            <numerusform>Farbe von %n Slots</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="417"/>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="490"/>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="548"/>
        <source>Enter a file name to save as</source>
        <translation>Dateinamen zum Speichern eingeben</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="612"/>
        <source>Export colors to</source>
        <translation>Farben exportieren nach</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="625"/>
        <source>%n color exported to %1</source>
        <translation>
            <numerusform>%n Farbe nach %1 exportiert</numerusform>
            <numerusform>%n Farben nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="626"/>
        <source>%n colors exported to %1</source>
        <translation>
            <numerusform>%n Farbe nach %1 exportiert</numerusform>
            <numerusform>%n Farben nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="633"/>
        <source>%1 of %n slot changed, %2 kept</source>
        <translation>
            <numerusform>%1 von %n Slot geändert, %2 beibehalten</numerusform>
            <numerusform>%1 von %n Slots geändert, %2 beibehalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="634"/>
        <source>%1 of %n slots changed, %2 kept</source>
        <translation>
            <numerusform>%1 von %n Slot geändert, %2 beibehalten</numerusform>
            <numerusform>%1 von %n Slots geändert, %2 beibehalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="637"/>
        <source>; %n slot of the file is not in this %1</source>
        <translation>
            <numerusform>; %n Slot der Datei ist nicht in dieser %1</numerusform>
            <numerusform>; %n Slots der Datei sind nicht in dieser %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="638"/>
        <source>; %n slots of the file are not in this %1</source>
        <translation>
            <numerusform>; %n Slot der Datei ist nicht in dieser %1</numerusform>
            <numerusform>; %n Slots der Datei sind nicht in dieser %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="647"/>
        <source>Import colors from</source>
        <translation>Farben importieren aus</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="489"/>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="570"/>
        <location filename="../app/window/SchemesDialog.cpp" line="252"/>
        <source>EQ Nov 15, 2000</source>
        <translation>EQ 15. Nov. 2000</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="571"/>
        <location filename="../app/window/SchemesDialog.cpp" line="253"/>
        <source>Tarv&apos;s Picks</source>
        <translation>Tarvs Auswahl</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="582"/>
        <source>Give %n slot the color of %1?</source>
        <translation>
            <numerusform>%n Slot die Farbe der Palette „%1“ geben?</numerusform>
            <numerusform>%n Slots die Farben der Palette „%1“ geben?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="583"/>
        <source>Give %n slots the colors of %1?</source>
        <translation>
            <numerusform>%n Slot die Farbe der Palette „%1“ geben?</numerusform>
            <numerusform>%n Slots die Farben der Palette „%1“ geben?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="585"/>
        <source> %n other slot keeps its color.</source>
        <translation>
            <numerusform> %n anderer Slot behält seine Farbe.</numerusform>
            <numerusform> %n andere Slots behalten ihre Farben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="587"/>
        <source> %n other slots keep their colors.</source>
        <translation>
            <numerusform> %n anderer Slot behält seine Farbe.</numerusform>
            <numerusform> %n andere Slots behalten ihre Farben.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="604"/>
        <source>Default All Colors (%1)</source>
        <translation>Alle Farben aus Palette (%1)</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="689"/>
        <source>Import Colors</source>
        <translation>Farben importieren</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="738"/>
        <source>%1 no longer exists; it was removed from the recent files</source>
        <translation>%1 existiert nicht mehr; die Datei wurde aus den zuletzt geöffneten Dateien entfernt</translation>
    </message>
    <message>
        <location filename="../app/document/SlotCommands.cpp" line="33"/>
        <source>Make Readable</source>
        <translation>Lesbar machen</translation>
    </message>
    <message>
        <location filename="../app/document/SlotCommands.cpp" line="40"/>
        <source>Make All Marked Readable</source>
        <translation>Alle markierten Farben lesbar machen</translation>
    </message>
    <message>
        <location filename="../app/document/SlotCommands.cpp" line="66"/>
        <source>Make Distinct</source>
        <translation>Unterscheidbar machen</translation>
    </message>
</context>
<context>
    <name>TDistinctPreview</name>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="27"/>
        <location filename="../app/window/DistinctPreview.cpp" line="127"/>
        <location filename="../app/window/DistinctPreview.cpp" line="149"/>
        <source>Make Distinct</source>
        <translation>Unterscheidbar machen</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="36"/>
        <source>Before and after, in the game&apos;s chat window:</source>
        <translation>Vorher und nachher, im Chatfenster des Spiels:</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="37"/>
        <source>Before and after, as seen with %1 (%2) in the game&apos;s chat window:</source>
        <translation>Vorher und nachher, gesehen mit %1 (%2), im Chatfenster des Spiels:</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="41"/>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="41"/>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="41"/>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="52"/>
        <source>1 look-alike pair stays.</source>
        <translation>1 Paar bleibt verwechselbar.</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="52"/>
        <source>%1 look-alike pairs stay.</source>
        <translation>%1 Paare bleiben verwechselbar.</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="78"/>
        <source>Make Distinct will change 1 slot.</source>
        <translation>Unterscheidbar machen ändert 1 Slot.</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="79"/>
        <source>Make Distinct will change %1 slots.</source>
        <translation>Unterscheidbar machen ändert %1 Slots.</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="85"/>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="111"/>
        <source>%1: red %2, green %3, blue %4</source>
        <translation>%1: Rot %2, Grün %3, Blau %4</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="130"/>
        <source>With %1, Make Distinct cannot tell every look-alike pair apart (%2 of %3 pairs would stay): there are not enough colors such a player tells apart. Separate the slots of different channel families only, or the pairs it can?</source>
        <translation>Mit %1 kann Unterscheidbar machen nicht jedes verwechselbare Paar trennen (%2 von %3 Paaren blieben): Es gibt nicht genug Farben, die ein solcher Spieler unterscheidet. Nur die Slots verschiedener Kanalfamilien trennen oder die Paare, die sich trennen lassen?</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="140"/>
        <source>Separate Families Only</source>
        <translation>Nur Familien trennen</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="141"/>
        <source>Separate the Pairs It Can</source>
        <translation>Trennbare Paare trennen</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="149"/>
        <source>Make Distinct has nothing to change.</source>
        <translation>Unterscheidbar machen hat nichts zu ändern.</translation>
    </message>
</context>
<context>
    <name>TNoticeBar</name>
    <message>
        <location filename="../app/window/NoticeBar.cpp" line="33"/>
        <location filename="../app/window/NoticeBar.cpp" line="34"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TORVAppColors</name>
    <message>
        <location filename="../components/ORVAppColors.cpp" line="39"/>
        <source>List index out of bounds (-1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (-1)</translation>
    </message>
</context>
<context>
    <name>TORVCustomEdit</name>
    <message>
        <location filename="../components/ORVEdit.cpp" line="290"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="34"/>
        <source>A value must be entered</source>
        <translation>Es muss ein Wert eingegeben werden</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="36"/>
        <source>Invalid currency value</source>
        <translation>Ungültiger Währungswert</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="38"/>
        <location filename="../components/ORVEditParser.cpp" line="54"/>
        <source>Invalid value</source>
        <translation>Ungültiger Wert</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="40"/>
        <source>Invalid date value</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="42"/>
        <source>Invalid height or weight value</source>
        <translation>Ungültige Größe oder ungültiges Gewicht</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="44"/>
        <source>Invalid integer value</source>
        <translation>Ungültige Ganzzahl</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="46"/>
        <source>Invalid IP address</source>
        <translation>Ungültige IP-Adresse</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="48"/>
        <source>Invalid numeric value</source>
        <translation>Ungültiger Zahlenwert</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="50"/>
        <source>Invalid phone value</source>
        <translation>Ungültige Telefonnummer</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="52"/>
        <source>Invalid social security number</source>
        <translation>Ungültige Sozialversicherungsnummer</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="56"/>
        <source>Invalid NDC Number</source>
        <translation>Ungültige NDC-Nummer</translation>
    </message>
</context>
<context>
    <name>TORVFormulator</name>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="27"/>
        <source>Too many right parentheses</source>
        <translation>Zu viele schließende Klammern</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="28"/>
        <source>Too many left parentheses</source>
        <translation>Zu viele öffnende Klammern</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="29"/>
        <source>Missing operand</source>
        <translation>Operand fehlt</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="30"/>
        <source>Invalid operand</source>
        <translation>Ungültiger Operand</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="31"/>
        <source>Result was too large</source>
        <translation>Das Ergebnis ist zu groß</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="32"/>
        <source>Division by zero undefined</source>
        <translation>Division durch null ist nicht definiert</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="34"/>
        <source>Operation invalid on real numbers</source>
        <translation>Operation mit Gleitkommazahlen nicht zulässig</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="84"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="358"/>
        <source>Error processing variable </source>
        <translation>Fehler bei der Verarbeitung der Variablen </translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <location filename="extracted_texts.cpp" line="615"/>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="617"/>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="619"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="621"/>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="623"/>
        <source>The options file %1 cannot be used (%2); the options are kept in %3 instead</source>
        <translation>Die Optionsdatei %1 kann nicht verwendet werden (%2); die Optionen werden stattdessen in %3 gespeichert</translation>
    </message>
    <message>
        <location filename="../app/document/OptionsFile.cpp" line="252"/>
        <source>%1 holds sizes larger than the screen (%2); the screen&apos;s size was used instead</source>
        <translation>%1 enthält Größen, die größer als der Bildschirm sind (%2); stattdessen wurde die Bildschirmgröße verwendet</translation>
    </message>
</context>
<context>
    <name>TSchemesDialog</name>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="77"/>
        <source>Color Schemes</source>
        <translation>Farbschemata</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="119"/>
        <source>Schemes</source>
        <translation>Schemata</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="120"/>
        <source>&amp;Schemes:</source>
        <translation>&amp;Schemata:</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="124"/>
        <source>In the game&apos;s chat window:</source>
        <translation>Im Chatfenster des Spiels:</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="127"/>
        <source>Show &amp;Current Colors</source>
        <translation>&amp;Aktuelle Farben zeigen</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="131"/>
        <source>Shows your file&apos;s colors in the preview while pressed</source>
        <translation>Zeigt die Farben Ihrer Datei in der Vorschau, solange gedrückt</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="142"/>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="147"/>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="150"/>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="235"/>
        <source>None yet: use Schemes › Save Colors as Scheme</source>
        <translation>Noch keine: Schemata › Farben als Schema speichern</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="270"/>
        <source>Palettes</source>
        <translation>Paletten</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="271"/>
        <source>Built-in Schemes</source>
        <translation>Mitgelieferte Schemata</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="272"/>
        <source>My Schemes</source>
        <translation>Meine Schemata</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="356"/>
        <source>This scheme cannot be shown: %1</source>
        <translation>Dieses Schema kann nicht gezeigt werden: %1</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="359"/>
        <source>Your current colors</source>
        <translation>Ihre aktuellen Farben</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="377"/>
        <source>No slot is hard to read</source>
        <translation>Kein Slot ist schwer lesbar</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="378"/>
        <source>Hard to read: 1 slot</source>
        <translation>Schwer lesbar: 1 Slot</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="379"/>
        <source>Hard to read: %1 slots</source>
        <translation>Schwer lesbar: %1 Slots</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="381"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="387"/>
        <source>%1: no look-alikes</source>
        <translation>%1: keine Verwechslungen</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="388"/>
        <source>%1: 1 look-alike pair</source>
        <translation>%1: 1 verwechselbares Paar</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="389"/>
        <source>%1: %2 look-alike pairs</source>
        <translation>%1: %2 verwechselbare Paare</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="391"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="427"/>
        <source>Rename Scheme</source>
        <translation>Schema umbenennen</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="427"/>
        <source>New name of the scheme &quot;%1&quot;:</source>
        <translation>Neuer Name des Schemas „%1“:</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="444"/>
        <source>Delete the scheme &quot;%1&quot;? This cannot be undone.</source>
        <translation>Das Schema „%1“ löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="467"/>
        <source>Save Colors as Scheme</source>
        <translation>Farben als Schema speichern</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="467"/>
        <source>Name of the new scheme:</source>
        <translation>Name des neuen Schemas:</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../app/window/frmAbout.cpp" line="35"/>
        <source>About Palinor</source>
        <translation>Über Palinor</translation>
    </message>
    <message>
        <location filename="../app/window/frmAbout.cpp" line="91"/>
        <source>An editor for the chat text colors of the EverQuest client: it lists the colors of [TextColors] in eqclient.ini, previews them and writes them back.</source>
        <translation>Ein Editor für die Chat-Textfarben des EverQuest-Clients: Er listet die Farben von [TextColors] in der eqclient.ini auf, zeigt sie in einer Vorschau und schreibt sie zurück.</translation>
    </message>
    <message>
        <location filename="../app/window/frmAbout.cpp" line="94"/>
        <source>Released under the MIT license.</source>
        <translation>Veröffentlicht unter der MIT-Lizenz.</translation>
    </message>
</context>
<context>
    <name>TfrmChatBackground</name>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="42"/>
        <source>Chat Window Background</source>
        <translation>Hintergrund des Chatfensters</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="44"/>
        <source>The marks (⚠ hard to read, look-alike) judge your colors on the game&apos;s chat window: its color, laid at its opacity over the game&apos;s scene.</source>
        <translation>Die Markierungen (⚠ schwer lesbar, verwechselbar) beurteilen Ihre Farben im Chatfenster des Spiels: an seiner Farbe, mit seiner Deckkraft über die Spielszene gelegt.</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="56"/>
        <source>&amp;Opacity:</source>
        <translation>&amp;Deckkraft:</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="48"/>
        <source>&amp;Color...</source>
        <translation>&amp;Farbe...</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="65"/>
        <source>Window color:</source>
        <translation>Fensterfarbe:</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="70"/>
        <source>Text is read on:</source>
        <translation>Text wird gelesen auf:</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="83"/>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="134"/>
        <source>Chat Window Color</source>
        <translation>Farbe des Chatfensters</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="161"/>
        <location filename="../app/window/frmChatBackground.cpp" line="178"/>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="29"/>
        <location filename="../app/window/frmChatBackground.cpp" line="164"/>
        <source>red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
</context>
<context>
    <name>TfrmDesc</name>
    <message>
        <location filename="../app/window/frmDesc.cpp" line="100"/>
        <source>Description &amp; Example</source>
        <translation>Beschreibung &amp; Beispiel</translation>
    </message>
    <message>
        <location filename="../app/window/frmDesc.cpp" line="116"/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location filename="../app/window/frmDesc.cpp" line="117"/>
        <source>Example text:</source>
        <translation>Beispieltext:</translation>
    </message>
    <message>
        <location filename="../app/window/frmDesc.cpp" line="159"/>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <location filename="../app/window/frmDesc.cpp" line="160"/>
        <source>Slot %1 · %2</source>
        <translation>Slot %1 · %2</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../app/window/frmMain.cpp" line="58"/>
        <source>&amp;1 Red</source>
        <translation>&amp;1 Rot</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="59"/>
        <source>&amp;2 Orange</source>
        <translation>&amp;2 Orange</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="60"/>
        <source>&amp;3 Yellow</source>
        <translation>&amp;3 Gelb</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="61"/>
        <source>&amp;4 Green</source>
        <translation>&amp;4 Grün</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="62"/>
        <source>&amp;5 Light Blue</source>
        <translation>&amp;5 Hellblau</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="63"/>
        <source>&amp;6 Blue</source>
        <translation>&amp;6 Blau</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="64"/>
        <source>&amp;7 Dark Blue</source>
        <translation>&amp;7 Dunkelblau</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="65"/>
        <source>&amp;8 Violet</source>
        <translation>&amp;8 Violett</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="66"/>
        <source>&amp;9 White</source>
        <translation>&amp;9 Weiß</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="67"/>
        <source>&amp;0 Black/White</source>
        <translation>&amp;0 Schwarz/Weiß</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="70"/>
        <source>Reposition &amp;Example</source>
        <translation>Beispiel &amp;verschieben</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="71"/>
        <source>Secure &amp;Example</source>
        <translation>Beispiel fi&amp;xieren</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="81"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="82"/>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="83"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="363"/>
        <source>Open your game&apos;s eqclient.ini: File › Open (Ctrl+O)</source>
        <translation>Öffnen Sie die eqclient.ini Ihres Spiels: Datei › Öffnen (Strg+O)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="374"/>
        <source>Back to &amp;Normal</source>
        <translation>Zurück zu &amp;Normal</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="438"/>
        <source>The marks (⚠ hard to read, look-alike) always judge your colors on the game&apos;s chat window.</source>
        <translation>Die Markierungen (⚠ schwer lesbar, verwechselbar) beurteilen Ihre Farben immer im Chatfenster des Spiels.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="446"/>
        <source>What the preview shows the example line on.</source>
        <translation>Worauf die Vorschau die Beispielzeile zeigt.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="447"/>
        <source>The color and opacity of your chat window in the game.</source>
        <translation>Farbe und Deckkraft Ihres Chatfensters im Spiel.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="448"/>
        <source>Draws the list on the preview&apos;s background; every line keeps the swatch of its color.</source>
        <translation>Zeichnet die Liste auf den Vorschauhintergrund; jede Zeile behält das Farbfeld ihrer Farbe.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="450"/>
        <source>Draws the chat view on the game&apos;s chat window; without it, on the preview&apos;s background.</source>
        <translation>Zeichnet die Chat-Ansicht auf das Chatfenster des Spiels; ohne diese Option auf den Vorschauhintergrund.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="462"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="464"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="465"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="467"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="468"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="470"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="482"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="485"/>
        <source>Preview background</source>
        <translation>Vorschauhintergrund</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="486"/>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="488"/>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="490"/>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="492"/>
        <source>&amp;Image</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="497"/>
        <source>Load Ima&amp;ge...</source>
        <translation>Bild &amp;laden...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="506"/>
        <source>Select &amp;Color</source>
        <translation>&amp;Farbe wählen</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="507"/>
        <source>&amp;Custom...</source>
        <translation>&amp;Eigene Farbe...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="523"/>
        <source>&amp;Default Color</source>
        <translation>&amp;Standardfarbe</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="527"/>
        <source>Default &amp;All Colors</source>
        <translation>&amp;Alle Farben aus Palette</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="528"/>
        <location filename="../app/window/frmMainSchemes.cpp" line="75"/>
        <source>&amp;EQ Nov 15, 2000</source>
        <translation>&amp;EQ 15. Nov. 2000</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="529"/>
        <location filename="../app/window/frmMainSchemes.cpp" line="76"/>
        <source>&amp;Tarv&apos;s Picks</source>
        <translation>&amp;Tarvs Auswahl</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="533"/>
        <source>Edit &amp;Text...</source>
        <translation>&amp;Text bearbeiten...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="546"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="547"/>
        <source>Palinor &amp;Guide</source>
        <translation>Palinor-&amp;Anleitung</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="549"/>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="779"/>
        <source>Color of slot %1 · %2</source>
        <translation>Farbe von Slot %1 · %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/window/frmMain.cpp" line="781"/>
        <source>Color of %n slots</source>
        <translation>
            <numerusform>Farbe von %n Slot</numerusform>
            <numerusform>Farbe von %n Slots</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="881"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="881"/>
        <source>The image file is not compatible.</source>
        <translation>Die Bilddatei ist nicht kompatibel.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="46"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="50"/>
        <source>&amp;Chat View</source>
        <translation>&amp;Chat-Ansicht</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="53"/>
        <source>&amp;Game Chat Window</source>
        <translation>Chatfenster des &amp;Spiels</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="89"/>
        <source>&amp;List on Preview Background</source>
        <translation>L&amp;iste auf Vorschauhintergrund</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="57"/>
        <source>Color &amp;Vision</source>
        <translation>&amp;Farbsehen</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="63"/>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="83"/>
        <source>Game chat window (judged by the marks ⚠)</source>
        <translation>Chatfenster des Spiels (Maßstab der Markierungen ⚠)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="85"/>
        <source>C&amp;hat Window Background...</source>
        <translation>Hintergrund des &amp;Chatfensters...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="98"/>
        <source>Make All &amp;Marked Readable</source>
        <translation>Alle &amp;markierten Farben lesbar machen</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="100"/>
        <source>Make Di&amp;stinct</source>
        <translation>&amp;Unterscheidbar machen</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="207"/>
        <source>
Contrast %1 in the game&apos;s chat window</source>
        <translation>
Kontrast %1 im Chatfenster des Spiels</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="283"/>
        <source>Every color is readable in the game&apos;s chat window.</source>
        <translation>Jede Farbe ist im Chatfenster des Spiels lesbar.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="287"/>
        <source>Make 1 color readable in the game&apos;s chat window?</source>
        <translation>1 Farbe im Chatfenster des Spiels lesbar machen?</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="288"/>
        <source>Make %1 colors readable in the game&apos;s chat window?</source>
        <translation>%1 Farben im Chatfenster des Spiels lesbar machen?</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="300"/>
        <source>Choose a color vision under View &gt; Color Vision first: Make Distinct tells apart the slots it mistakes for each other.</source>
        <translation>Wählen Sie zuerst unter Ansicht &gt; Farbsehen eine Farbsehschwäche: Unterscheidbar machen trennt die Slots, die dabei verwechselt werden.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="314"/>
        <source>No slot looks like another slot with %1.</source>
        <translation>Kein Slot sieht mit %1 wie ein anderer Slot aus.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="97"/>
        <source>Make &amp;Readable</source>
        <translation>&amp;Lesbar machen</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="64"/>
        <source>Red-Green, Red-Blind (&amp;Protanopia)</source>
        <translation>Rot-Grün, rotblind (&amp;Protanopie)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="65"/>
        <source>Red-Green, Green-Blind (&amp;Deuteranopia)</source>
        <translation>Rot-Grün, grünblind (&amp;Deuteranopie)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="66"/>
        <source>Blue-Yellow (&amp;Tritanopia)</source>
        <translation>Blau-Gelb (&amp;Tritanopie)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="67"/>
        <source>No Color at All (&amp;Achromatopsia)</source>
        <translation>Gar keine Farben (&amp;Achromatopsie)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="171"/>
        <source>Colors as seen with %1 (%2). Your file&apos;s colors are not changed by this view.</source>
        <translation>Farben, wie man sie mit %1 sieht (%2). Die Farben Ihrer Datei ändert diese Ansicht nicht.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="201"/>
        <source>Slot %1 · %2</source>
        <translation>Slot %1 · %2</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="205"/>
        <source>
Game default (0,0,0): the game&apos;s own color for this channel</source>
        <translation>
Standardfarbe des Spiels (0,0,0): die eigene Farbe des Spiels für diesen Kanal</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="209"/>
        <source> – hard to read</source>
        <translation> – schwer lesbar</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="212"/>
        <source>
Looks like %1 with %2</source>
        <translation>
Sieht bei %2 aus wie %1</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="216"/>
        <source> (and %1 more)</source>
        <translation> (und %1 weitere)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainEdit.cpp" line="21"/>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainEdit.cpp" line="28"/>
        <source>&amp;Export Colors...</source>
        <translation>Farben &amp;exportieren...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainEdit.cpp" line="30"/>
        <source>&amp;Import Colors...</source>
        <translation>Farben &amp;importieren...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainEdit.cpp" line="32"/>
        <source>Import Colors into Se&amp;lected Slots...</source>
        <translation>Farben in ausge&amp;wählte Slots importieren...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainEdit.cpp" line="45"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainEdit.cpp" line="49"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainEdit.cpp" line="52"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainSchemes.cpp" line="59"/>
        <source>&amp;Schemes</source>
        <translation>S&amp;chemata</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainSchemes.cpp" line="63"/>
        <source>&amp;Browse Schemes...</source>
        <translation>Schemata &amp;durchsuchen...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainSchemes.cpp" line="64"/>
        <source>Save Colors as &amp;Scheme...</source>
        <translation>Farben als &amp;Schema speichern...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainSchemes.cpp" line="141"/>
        <source>%1 scheme</source>
        <translation>Schema %1</translation>
    </message>
</context>
<context>
    <name>palinor</name>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="215"/>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="224"/>
        <source>%1 is no longer the file that was opened: another file has taken its place. Nothing was written</source>
        <translation>%1 ist nicht mehr die geöffnete Datei: eine andere Datei steht an ihrer Stelle. Es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="228"/>
        <source>%1 is no longer the file that was opened: the name now leads to %2. Nothing was written</source>
        <translation>%1 ist nicht mehr die geöffnete Datei: der Name führt jetzt zu %2. Es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="234"/>
        <source>%1 no longer exists</source>
        <translation>%1 existiert nicht mehr</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="236"/>
        <source>the file is read-only. Make it writable, or save the colors to another file with File › Save As…</source>
        <translation>die Datei ist schreibgeschützt. Machen Sie sie beschreibbar, oder speichern Sie die Farben mit Datei › Speichern unter… in eine andere Datei</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="240"/>
        <source>the file is marked unchangeable (%1). Save the colors to another file with File › Save As…</source>
        <translation>die Datei ist als unveränderlich markiert (%1). Speichern Sie die Farben mit Datei › Speichern unter… in eine andere Datei</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="245"/>
        <source>you have no permission to change the file. Ask its owner for write permission, or save the colors to another file with File › Save As…</source>
        <translation>Sie dürfen die Datei nicht ändern. Bitten Sie ihren Besitzer um Schreibrecht, oder speichern Sie die Farben mit Datei › Speichern unter… in eine andere Datei</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="251"/>
        <source>its folder is marked unchangeable (%1), so no new file can be made there. Save the colors to another folder with File › Save As…</source>
        <translation>ihr Ordner ist als unveränderlich markiert (%1), daher kann dort keine neue Datei angelegt werden. Speichern Sie die Farben mit Datei › Speichern unter… in einen anderen Ordner</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="256"/>
        <source>you have no permission to make files in its folder. Ask the folder&apos;s owner for write permission, or save the colors to another folder with File › Save As…</source>
        <translation>Sie dürfen in ihrem Ordner keine Dateien anlegen. Bitten Sie den Besitzer des Ordners um Schreibrecht, oder speichern Sie die Farben mit Datei › Speichern unter… in einen anderen Ordner</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="261"/>
        <source>the disk it is on is read-only (write-protected, or mounted read-only). Make the disk writable (remount it), or save the colors to another disk with File › Save As…</source>
        <translation>ihr Datenträger ist schreibgeschützt (oder nur lesbar eingebunden). Machen Sie den Datenträger beschreibbar (neu einbinden), oder speichern Sie die Farben mit Datei › Speichern unter… auf einen anderen Datenträger</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="267"/>
        <source>it belongs to %1, and saving it would give it to another owner. Ask %1 to save it, or save the colors to another file with File › Save As…</source>
        <translation>sie gehört %1, und Speichern würde sie einem anderen Besitzer geben. Bitten Sie %1, sie zu speichern, oder speichern Sie die Farben mit Datei › Speichern unter… in eine andere Datei</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="273"/>
        <source>the disk is full (or your disk quota is used up). Free some space and save again</source>
        <translation>der Datenträger ist voll (oder Ihr Kontingent ist erschöpft). Schaffen Sie Platz und speichern Sie erneut</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="277"/>
        <location filename="../platform/ProfileFile.cpp" line="304"/>
        <source>%1. Save the colors to another file with File › Save As…</source>
        <translation>%1. Speichern Sie die Farben mit Datei › Speichern unter… in eine andere Datei</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="289"/>
        <source>the file would pass the size limit set for this program. Raise the limit (ulimit -f) and save again</source>
        <translation>die Datei würde die für dieses Programm gesetzte Größengrenze überschreiten. Heben Sie die Grenze an (ulimit -f) und speichern Sie erneut</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="293"/>
        <source>the name belongs to a folder or to something else that is not a file. Save the colors under another name with File › Save As…</source>
        <translation>der Name gehört einem Ordner oder etwas anderem, das keine Datei ist. Speichern Sie die Farben mit Datei › Speichern unter… unter einem anderen Namen</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="298"/>
        <source>the colors were written, but the system could not confirm that they are safe on the disk (%1), so a power cut may bring back the old file. Save again</source>
        <translation>die Farben wurden geschrieben, aber das System konnte nicht bestätigen, dass sie sicher auf dem Datenträger sind (%1); ein Stromausfall kann die alte Datei zurückbringen. Speichern Sie erneut</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="981"/>
        <source>the file could not be read as a settings file, so it is not written over</source>
        <translation>die Datei konnte nicht als Einstellungsdatei gelesen werden und wird daher nicht überschrieben</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="282"/>
        <source>the file would be larger than %1 MB</source>
        <translation>die Datei würde größer als %1 MB</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="285"/>
        <source>another program has it open (is the game running?). Close that program and save again</source>
        <translation>ein anderes Programm hat sie geöffnet (läuft das Spiel?). Schließen Sie dieses Programm und speichern Sie erneut</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="975"/>
        <source>the file is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <location filename="../dialogs/MessageBoxes.cpp" line="56"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location filename="../dialogs/QtModalHost.cpp" line="54"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location filename="../dialogs/QtModalHost.cpp" line="55"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location filename="../dialogs/QtModalHost.cpp" line="56"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../dialogs/QtModalHost.cpp" line="57"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
