<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BuiltinTables</name>
    <message>
        <location filename="extracted_texts.cpp" line="545"/>
        <source>Say</source>
        <translation>Dire</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="546"/>
        <source>Tarv says, &apos;What a glorious day.&apos;</source>
        <translation>Tarv dit : &apos;Quelle journée magnifique.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="547"/>
        <source>Tell</source>
        <translation>Chuchoter</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="548"/>
        <source>Tarv tells you, &apos;I found your corpse!&apos;</source>
        <translation>Tarv vous chuchote : &apos;J&apos;ai trouvé ton cadavre !&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="549"/>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="550"/>
        <source>Tarv says to group, &apos;Buff me!&apos;</source>
        <translation>Tarv dit au groupe : &apos;Buffez-moi !&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="551"/>
        <source>Guild</source>
        <translation>Guilde</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="552"/>
        <source>Tarv says to the guild, &apos;Uh, when did I join this guild?&apos;</source>
        <translation>Tarv dit à la guilde : &apos;Euh, depuis quand je suis dans cette guilde ?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="553"/>
        <source>OOC</source>
        <translation>HRP</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="554"/>
        <source>Tarv says out of character, &apos;Everquest sure is addictive.&apos;</source>
        <translation>Tarv dit (HRP) : &apos;Everquest, c&apos;est vraiment addictif.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="555"/>
        <source>Auction</source>
        <translation>Enchères</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="556"/>
        <source>Tarv auctions, &apos;WTS bone chips, 3pp a stack.&apos;</source>
        <translation>Tarv met aux enchères : &apos;VDS éclats d&apos;os, 3pp la pile.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="557"/>
        <source>Shout</source>
        <translation>Crier</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="558"/>
        <source>Tarv shouts, &apos;Train coming through!!&apos;</source>
        <translation>Tarv crie : &apos;Train qui arrive !!&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="559"/>
        <source>Emote</source>
        <translation>Emote</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="560"/>
        <source>Tarv bows before Wembik.</source>
        <translation>Tarv s&apos;incline devant Wembik.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="561"/>
        <source>Spells</source>
        <translation>Sorts</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="562"/>
        <source>Memorizing, casting, recovering, etc.</source>
        <translation>Mémorisation, incantation, récupération, etc.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="563"/>
        <source>Damage Other</source>
        <translation>Dégâts infligés</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="564"/>
        <source>You slash a goblin for 10 damage!</source>
        <translation>Vous tailladez un gobelin et infligez 10 points de dégâts !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="565"/>
        <source>Damaged by Other</source>
        <translation>Dégâts subis</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="566"/>
        <source>A goblin bashes you for 1 damage.</source>
        <translation>Un gobelin vous frappe et inflige 1 point de dégâts.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="567"/>
        <source>Miss Other</source>
        <translation>Coup raté</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="568"/>
        <source>You try to slash a goblin, but miss.</source>
        <translation>Vous essayez de taillader un gobelin, mais vous le ratez.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="569"/>
        <source>Dodged Other</source>
        <translation>Coup esquivé</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="570"/>
        <source>A goblin tried to bash you, but missed.</source>
        <translation>Un gobelin a essayé de vous frapper, mais vous a raté.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="571"/>
        <source>Broadcasts</source>
        <translation>Annonces</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="572"/>
        <source>Some broadcasts, duels....</source>
        <translation>Annonces, duels....</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="573"/>
        <source>Skills</source>
        <translation>Compétences</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="574"/>
        <source>You have gotten better at swimming (55).</source>
        <translation>Vous vous êtes amélioré en natation (55).</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="575"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="576"/>
        <source>Default text, stuff you type...</source>
        <translation>Texte par défaut, ce que vous tapez...</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="577"/>
        <source>Offer Price</source>
        <translation>Prix proposé</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="578"/>
        <source>Merchant says, &apos;I will pay you absolutely nothing for that broken short sword.&apos;</source>
        <translation>Le marchand dit : &apos;Je ne vous donnerai absolument rien pour cette épée courte cassée.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="579"/>
        <source>Buy/Sell</source>
        <translation>Achat/vente</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="580"/>
        <source>You receive 2 gold, 3 silver for selling a cracked staff.</source>
        <translation>Vous recevez 2 or, 3 argent pour la vente d&apos;un bâton fêlé.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="581"/>
        <source>Death</source>
        <translation>Mort</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="582"/>
        <source>You have been slain.</source>
        <translation>Vous avez été tué.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="583"/>
        <source>Other Death</source>
        <translation>Mort des autres</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="584"/>
        <source>You have slain an elder dragon.</source>
        <translation>Vous avez tué un dragon ancien.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="585"/>
        <source>Other Damage Other</source>
        <translation>Dégâts entre autres</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="586"/>
        <source>Wembik slashed a gnoll for 27 damage.</source>
        <translation>Wembik a tailladé un gnoll et infligé 27 points de dégâts.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="587"/>
        <source>Other Miss Other</source>
        <translation>Coups ratés entre autres</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="588"/>
        <source>Wembik tried to slash a gnoll, but missed.</source>
        <translation>Wembik a essayé de taillader un gnoll, mais l&apos;a raté.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="589"/>
        <source>Who</source>
        <translation>Qui</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="590"/>
        <source>List of everyone in the zone.</source>
        <translation>Liste de tous ceux qui sont dans la zone.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="591"/>
        <source>Loot</source>
        <translation>Butin</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="592"/>
        <source>You received 4 silver, 9 copper as your split.</source>
        <translation>Vous avez reçu 4 argent, 9 cuivre comme part.</translation>
    </message>
</context>
<context>
    <name>ChannelFamilies</name>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="115"/>
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="117"/>
        <source>Chat channels</source>
        <translation>Canaux de discussion</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="119"/>
        <source>Your combat</source>
        <translation>Vos combats</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="121"/>
        <source>Others&apos; combat</source>
        <translation>Combats des autres</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="123"/>
        <source>Your spells</source>
        <translation>Vos sorts</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="125"/>
        <source>Others&apos; spells</source>
        <translation>Sorts des autres</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="127"/>
        <source>Creatures and NPCs</source>
        <translation>Créatures et PNJ</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="129"/>
        <source>Loot, money and trade</source>
        <translation>Butin, argent et commerce</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="131"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location filename="../app/game/ChannelFamilies.cpp" line="135"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>ColorSetFile</name>
    <message>
        <location filename="extracted_texts.cpp" line="597"/>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="599"/>
        <source>%1 is a folder, not a text settings file</source>
        <translation>%1 est un dossier, pas un fichier de réglages texte</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="601"/>
        <source>%1 is not a file (it is a device, a pipe or a socket)</source>
        <translation>%1 n&apos;est pas un fichier (c&apos;est un périphérique, un tube ou un socket)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="603"/>
        <source>%1 cannot be read: access denied</source>
        <translation>%1 ne peut pas être lu : accès refusé</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="605"/>
        <source>%1 is too large for a text settings file (more than %2 MB)</source>
        <translation>%1 est trop gros pour un fichier de réglages texte (plus de %2 Mo)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="607"/>
        <source>%1 uses UTF-16 text; save it as ANSI or UTF-8 text and open it again</source>
        <translation>%1 est en texte UTF-16 ; enregistrez-le en texte ANSI ou UTF-8 puis rouvrez-le</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="609"/>
        <source>%1 is not a text settings file</source>
        <translation>%1 n&apos;est pas un fichier de réglages texte</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="611"/>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="613"/>
        <source>%1 holds no chat colors: it has no [TextColors] section</source>
        <oldsource>%1 holds no chat colours: it has no [TextColors] section</oldsource>
        <translation>%1 ne contient aucune couleur de chat : la section [TextColors] est absente</translation>
    </message>
</context>
<context>
    <name>ColorVision</name>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="106"/>
        <source>protanopia</source>
        <translation>protanopie</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="108"/>
        <source>deuteranopia</source>
        <translation>deutéranopie</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="110"/>
        <source>tritanopia</source>
        <translation>tritanopie</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="112"/>
        <source>achromatopsia</source>
        <translation>achromatopsie</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="114"/>
        <location filename="../app/readability/ColorVision.cpp" line="130"/>
        <source>normal color vision</source>
        <translation>vision normale des couleurs</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="122"/>
        <source>red-green color blindness, red-blind</source>
        <translation>daltonisme rouge-vert, aveugle au rouge</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="124"/>
        <source>red-green color blindness, green-blind</source>
        <translation>daltonisme rouge-vert, aveugle au vert</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="126"/>
        <source>blue-yellow color blindness</source>
        <translation>daltonisme bleu-jaune</translation>
    </message>
    <message>
        <location filename="../app/readability/ColorVision.cpp" line="128"/>
        <source>no color vision at all</source>
        <translation>aucune vision des couleurs</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="extracted_texts.cpp" line="681"/>
        <source>--check needs the file to check.</source>
        <translation>--check a besoin du fichier à vérifier.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="683"/>
        <source>Too many arguments: --check checks one file.</source>
        <translation>Trop d’arguments : --check vérifie un seul fichier.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="685"/>
        <source>Unknown color vision &apos;%1&apos;: use protanopia, deuteranopia, tritanopia, achromatopsia or normal.</source>
        <translation>Vision des couleurs inconnue « %1 » : utilisez protanopia, deuteranopia, tritanopia, achromatopsia ou normal.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="687"/>
        <source>--vision goes with --check: palinor --check &lt;file&gt; --vision &lt;name&gt;</source>
        <translation>--vision va avec --check : palinor --check &lt;fichier&gt; --vision &lt;nom&gt;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="689"/>
        <source>Too many arguments: only one file can be opened.</source>
        <translation>Trop d&apos;arguments : un seul fichier peut être ouvert.</translation>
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
        <translation>Usage : palinor [options] [fichier]
Modifie les couleurs du texte du chat ([TextColors]) du fichier eqclient.ini du client EverQuest.

Options :
  -h, --help     Affiche cette aide et quitte.
  -v, --version  Affiche le nom et la version du programme et quitte.
  --lang &lt;lang&gt;  Affiche le programme dans cette langue : de (allemand), fr (français)
                 ou en (anglais). Sans elle, la langue du système est utilisée.

Arguments :
  fichier        Un fichier de réglages du jeu (eqclient.ini) à ouvrir au démarrage.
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
Vérifier les couleurs d’un fichier, sans fenêtre :
  palinor --check &lt;fichier&gt; [--vision &lt;nom&gt;]
  --check &lt;fichier&gt; Affiche les emplacements d’un fichier de réglages du jeu ou
                   d’un fichier de jeu de couleurs difficiles à lire dans la
                   fenêtre de chat du jeu, avec leur contraste, et les
                   paires d’emplacements confondues avec une anomalie de la
                   vision des couleurs, puis se termine : 0 s’il ne trouve ni
                   l’un ni l’autre, 1 sinon, 2 si le fichier ne peut être lu.
  --vision &lt;nom&gt;   Avec --check, la seule vision des couleurs à vérifier :
                   protanopia, deuteranopia, tritanopia, achromatopsia ou normal
                   (lisibilité seule). Sans elle, toutes sont vérifiées.
</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/startup/CommandLine.cpp" line="187"/>
        <source>%n slot checked for contrast in the game&apos;s chat window.</source>
        <translation>
            <numerusform>%n emplacement vérifié pour le contraste dans la fenêtre de chat du jeu.</numerusform>
            <numerusform>%n emplacements vérifiés pour le contraste dans la fenêtre de chat du jeu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/startup/CommandLine.cpp" line="188"/>
        <source>%n slots checked for contrast in the game&apos;s chat window.</source>
        <translation>
            <numerusform>%n emplacement vérifié pour le contraste dans la fenêtre de chat du jeu.</numerusform>
            <numerusform>%n emplacements vérifiés pour le contraste dans la fenêtre de chat du jeu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/startup/CommandLine.cpp" line="192"/>
        <source>%n slot checked for contrast in the game&apos;s chat window and for look-alikes with %1.</source>
        <translation>
            <numerusform>%n emplacement vérifié pour le contraste dans la fenêtre de chat du jeu et les confusions avec %1.</numerusform>
            <numerusform>%n emplacements vérifiés pour le contraste dans la fenêtre de chat du jeu et les confusions avec %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/startup/CommandLine.cpp" line="194"/>
        <source>%n slots checked for contrast in the game&apos;s chat window and for look-alikes with %1.</source>
        <translation>
            <numerusform>%n emplacement vérifié pour le contraste dans la fenêtre de chat du jeu et les confusions avec %1.</numerusform>
            <numerusform>%n emplacements vérifiés pour le contraste dans la fenêtre de chat du jeu et les confusions avec %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameChannels</name>
    <message>
        <location filename="../app/game/GameChannels.cpp" line="83"/>
        <location filename="../app/window/frmDesc.cpp" line="157"/>
        <source>Slot %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <location filename="../app/game/GameChannels.cpp" line="123"/>
        <source>Text in the color of slot %1.</source>
        <translation>Texte dans la couleur de l&apos;emplacement %1.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="7"/>
        <source>Say</source>
        <extracomment>Game chat channel name, slot 1</extracomment>
        <translation>Dire</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="9"/>
        <source>Tell</source>
        <extracomment>Game chat channel name, slot 2</extracomment>
        <translation>Chuchoter</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="11"/>
        <source>Group</source>
        <extracomment>Game chat channel name, slot 3</extracomment>
        <translation>Groupe</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="13"/>
        <source>Guild</source>
        <extracomment>Game chat channel name, slot 4</extracomment>
        <translation>Guilde</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="15"/>
        <source>OOC</source>
        <extracomment>Game chat channel name, slot 5</extracomment>
        <translation>HRP</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="17"/>
        <source>Auction</source>
        <extracomment>Game chat channel name, slot 6</extracomment>
        <translation>Enchères</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="19"/>
        <source>Shout</source>
        <extracomment>Game chat channel name, slot 7</extracomment>
        <translation>Crier</translation>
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
        <translation>Sorts (mémorisation, copie, incantation)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="25"/>
        <source>You hit other</source>
        <extracomment>Game chat channel name, slot 10</extracomment>
        <translation>Vous touchez un autre</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="27"/>
        <source>Other hits you</source>
        <extracomment>Game chat channel name, slot 11</extracomment>
        <translation>Un autre vous touche</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="29"/>
        <source>You miss other</source>
        <extracomment>Game chat channel name, slot 12</extracomment>
        <translation>Vous ratez un autre</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="31"/>
        <source>Other misses you</source>
        <extracomment>Game chat channel name, slot 13</extracomment>
        <translation>Un autre vous rate</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="33"/>
        <source>Broadcasts (duels and the like)</source>
        <extracomment>Game chat channel name, slot 14</extracomment>
        <translation>Annonces (duels et autres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="35"/>
        <source>Skills (skill-ups, non-combat use)</source>
        <extracomment>Game chat channel name, slot 15</extracomment>
        <translation>Compétences (progrès, usage hors combat)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="37"/>
        <source>Disciplines and special abilities</source>
        <extracomment>Game chat channel name, slot 16</extracomment>
        <translation>Disciplines et capacités spéciales</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="39"/>
        <source>Unused</source>
        <extracomment>Game chat channel name, slot 17</extracomment>
        <translation>Inutilisé</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="41"/>
        <source>Default text and what you type</source>
        <extracomment>Game chat channel name, slot 18</extracomment>
        <translation>Texte par défaut et ce que vous tapez</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="43"/>
        <source>Faction messages</source>
        <extracomment>Game chat channel name, slot 19</extracomment>
        <translation>Messages de faction</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="45"/>
        <source>Merchant offer price</source>
        <extracomment>Game chat channel name, slot 20</extracomment>
        <translation>Prix proposé par le marchand</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="47"/>
        <source>Merchant buy/sell</source>
        <extracomment>Game chat channel name, slot 21</extracomment>
        <translation>Marchand : achat/vente</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="49"/>
        <source>Your death</source>
        <extracomment>Game chat channel name, slot 22</extracomment>
        <translation>Votre mort</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="51"/>
        <source>Others&apos; deaths</source>
        <extracomment>Game chat channel name, slot 23</extracomment>
        <translation>Mort des autres</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="53"/>
        <source>Other hits other</source>
        <extracomment>Game chat channel name, slot 24</extracomment>
        <translation>Un autre touche un autre</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="55"/>
        <source>Other misses other</source>
        <extracomment>Game chat channel name, slot 25</extracomment>
        <translation>Un autre rate un autre</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="57"/>
        <source>/who results</source>
        <extracomment>Game chat channel name, slot 26</extracomment>
        <translation>Résultats de /who</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="59"/>
        <source>Yells for help</source>
        <extracomment>Game chat channel name, slot 27</extracomment>
        <translation>Appels à l&apos;aide</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="61"/>
        <source>Spell damage (non-melee hits)</source>
        <extracomment>Game chat channel name, slot 28</extracomment>
        <translation>Dégâts des sorts (coups hors mêlée)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="63"/>
        <source>Spell worn off</source>
        <extracomment>Game chat channel name, slot 29</extracomment>
        <translation>Fin d&apos;effet d&apos;un sort</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="65"/>
        <source>Money splits</source>
        <extracomment>Game chat channel name, slot 30</extracomment>
        <translation>Partage de l&apos;argent</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="67"/>
        <source>Loot messages</source>
        <extracomment>Game chat channel name, slot 31</extracomment>
        <translation>Messages de butin</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="69"/>
        <source>Dice rolls (/random)</source>
        <extracomment>Game chat channel name, slot 32</extracomment>
        <translation>Jets de dés (/random)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="71"/>
        <source>Others&apos; spells</source>
        <extracomment>Game chat channel name, slot 33</extracomment>
        <translation>Sorts des autres</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="73"/>
        <source>Spell failures (resists, fizzles, missing components, bad target)</source>
        <extracomment>Game chat channel name, slot 34</extracomment>
        <translation>Sorts ratés (résistés, ratés, composants manquants, mauvaise cible)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="75"/>
        <source>Chat channel messages</source>
        <extracomment>Game chat channel name, slot 35</extracomment>
        <translation>Messages des canaux de discussion</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="77"/>
        <source>Chat channel 1</source>
        <extracomment>Game chat channel name, slot 36</extracomment>
        <translation>Canal 1</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="79"/>
        <source>Chat channel 2</source>
        <extracomment>Game chat channel name, slot 37</extracomment>
        <translation>Canal 2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="81"/>
        <source>Chat channel 3</source>
        <extracomment>Game chat channel name, slot 38</extracomment>
        <translation>Canal 3</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="83"/>
        <source>Chat channel 4</source>
        <extracomment>Game chat channel name, slot 39</extracomment>
        <translation>Canal 4</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="85"/>
        <source>Chat channel 5</source>
        <extracomment>Game chat channel name, slot 40</extracomment>
        <translation>Canal 5</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="87"/>
        <source>Chat channel 6</source>
        <extracomment>Game chat channel name, slot 41</extracomment>
        <translation>Canal 6</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="89"/>
        <source>Chat channel 7</source>
        <extracomment>Game chat channel name, slot 42</extracomment>
        <translation>Canal 7</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="91"/>
        <source>Chat channel 8</source>
        <extracomment>Game chat channel name, slot 43</extracomment>
        <translation>Canal 8</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="93"/>
        <source>Chat channel 9</source>
        <extracomment>Game chat channel name, slot 44</extracomment>
        <translation>Canal 9</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="95"/>
        <source>Chat channel 10</source>
        <extracomment>Game chat channel name, slot 45</extracomment>
        <translation>Canal 10</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="97"/>
        <source>Melee criticals (yours)</source>
        <extracomment>Game chat channel name, slot 46</extracomment>
        <translation>Coups critiques en mêlée (les vôtres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="99"/>
        <source>Spell and DoT criticals (yours)</source>
        <extracomment>Game chat channel name, slot 47</extracomment>
        <translation>Sorts et DoT critiques (les vôtres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="101"/>
        <source>Too far away (melee)</source>
        <extracomment>Game chat channel name, slot 48</extracomment>
        <translation>Trop loin (mêlée)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="103"/>
        <source>NPC rampage</source>
        <extracomment>Game chat channel name, slot 49</extracomment>
        <translation>Déchaînement de PNJ</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="105"/>
        <source>NPC flurry</source>
        <extracomment>Game chat channel name, slot 50</extracomment>
        <translation>Rafale de PNJ</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="107"/>
        <source>NPC enrage</source>
        <extracomment>Game chat channel name, slot 51</extracomment>
        <translation>Rage de PNJ</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="109"/>
        <source>Say echo</source>
        <extracomment>Game chat channel name, slot 52</extracomment>
        <translation>Dire (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="111"/>
        <source>Tell echo</source>
        <extracomment>Game chat channel name, slot 53</extracomment>
        <translation>Chuchoter (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="113"/>
        <source>Group echo</source>
        <extracomment>Game chat channel name, slot 54</extracomment>
        <translation>Groupe (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="115"/>
        <source>Guild echo</source>
        <extracomment>Game chat channel name, slot 55</extracomment>
        <translation>Guilde (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="117"/>
        <source>OOC echo</source>
        <extracomment>Game chat channel name, slot 56</extracomment>
        <translation>HRP (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="119"/>
        <source>Auction echo</source>
        <extracomment>Game chat channel name, slot 57</extracomment>
        <translation>Enchères (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="121"/>
        <source>Shout echo</source>
        <extracomment>Game chat channel name, slot 58</extracomment>
        <translation>Crier (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="123"/>
        <source>Emote echo</source>
        <extracomment>Game chat channel name, slot 59</extracomment>
        <translation>Emote (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="125"/>
        <source>Chat channel 1 echo</source>
        <extracomment>Game chat channel name, slot 60</extracomment>
        <translation>Canal 1 (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="127"/>
        <source>Chat channel 2 echo</source>
        <extracomment>Game chat channel name, slot 61</extracomment>
        <translation>Canal 2 (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="129"/>
        <source>Chat channel 3 echo</source>
        <extracomment>Game chat channel name, slot 62</extracomment>
        <translation>Canal 3 (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="131"/>
        <source>Chat channel 4 echo</source>
        <extracomment>Game chat channel name, slot 63</extracomment>
        <translation>Canal 4 (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="133"/>
        <source>Chat channel 5 echo</source>
        <extracomment>Game chat channel name, slot 64</extracomment>
        <translation>Canal 5 (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="135"/>
        <source>Chat channel 6 echo</source>
        <extracomment>Game chat channel name, slot 65</extracomment>
        <translation>Canal 6 (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="137"/>
        <source>Chat channel 7 echo</source>
        <extracomment>Game chat channel name, slot 66</extracomment>
        <translation>Canal 7 (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="139"/>
        <source>Chat channel 8 echo</source>
        <extracomment>Game chat channel name, slot 67</extracomment>
        <translation>Canal 8 (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="141"/>
        <source>Chat channel 9 echo</source>
        <extracomment>Game chat channel name, slot 68</extracomment>
        <translation>Canal 9 (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="143"/>
        <source>Chat channel 10 echo</source>
        <extracomment>Game chat channel name, slot 69</extracomment>
        <translation>Canal 10 (écho)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="145"/>
        <source>Avatar command output</source>
        <extracomment>Game chat channel name, slot 70</extracomment>
        <translation>Sortie des commandes d&apos;avatar</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="147"/>
        <source>Item links</source>
        <extracomment>Game chat channel name, slot 71</extracomment>
        <translation>Liens d&apos;objets</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="149"/>
        <source>Raid say</source>
        <extracomment>Game chat channel name, slot 72</extracomment>
        <translation>Dire au raid</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="151"/>
        <source>Your pet&apos;s melee</source>
        <extracomment>Game chat channel name, slot 73</extracomment>
        <translation>Mêlée de votre familier</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="153"/>
        <source>Damage shield hits you</source>
        <extracomment>Game chat channel name, slot 74</extracomment>
        <translation>Un bouclier de dégâts vous touche</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="155"/>
        <source>Group and raid role messages</source>
        <extracomment>Game chat channel name, slot 75</extracomment>
        <translation>Messages de rôle du groupe et du raid</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="157"/>
        <source>Pet rampage and flurry</source>
        <extracomment>Game chat channel name, slot 76</extracomment>
        <translation>Déchaînement et rafale du familier</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="159"/>
        <source>Pet criticals</source>
        <extracomment>Game chat channel name, slot 77</extracomment>
        <translation>Coups critiques du familier</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="161"/>
        <source>Focus item activation</source>
        <extracomment>Game chat channel name, slot 78</extracomment>
        <translation>Activation d&apos;un objet de focus</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="163"/>
        <source>Experience gained or lost</source>
        <extracomment>Game chat channel name, slot 79</extracomment>
        <translation>Expérience gagnée ou perdue</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="165"/>
        <source>System broadcasts</source>
        <extracomment>Game chat channel name, slot 80</extracomment>
        <translation>Annonces du système</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="167"/>
        <source>Pet spells</source>
        <extracomment>Game chat channel name, slot 81</extracomment>
        <translation>Sorts du familier</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="169"/>
        <source>Pet responses</source>
        <extracomment>Game chat channel name, slot 82</extracomment>
        <translation>Réponses du familier</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="171"/>
        <source>Item speech</source>
        <extracomment>Game chat channel name, slot 83</extracomment>
        <translation>Paroles d&apos;objets</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="173"/>
        <source>Strikethrough</source>
        <extracomment>Game chat channel name, slot 84</extracomment>
        <translation>Barré</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="175"/>
        <source>Stun messages</source>
        <extracomment>Game chat channel name, slot 85</extracomment>
        <translation>Messages d&apos;étourdissement</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="177"/>
        <source>Swarm pet death</source>
        <extracomment>Game chat channel name, slot 86</extracomment>
        <translation>Mort d&apos;un familier d&apos;essaim</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="179"/>
        <source>Fellowship messages</source>
        <extracomment>Game chat channel name, slot 87</extracomment>
        <translation>Messages de compagnie</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="181"/>
        <source>NPC dialogue</source>
        <extracomment>Game chat channel name, slot 88</extracomment>
        <translation>Dialogue de PNJ</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="183"/>
        <source>NPC dialogue to you</source>
        <extracomment>Game chat channel name, slot 89</extracomment>
        <translation>Dialogue de PNJ qui vous est adressé</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="185"/>
        <source>Guild messages</source>
        <extracomment>Game chat channel name, slot 90</extracomment>
        <translation>Messages de guilde</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="187"/>
        <source>Mercenary tells group</source>
        <extracomment>Game chat channel name, slot 91</extracomment>
        <translation>Le mercenaire parle au groupe</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="189"/>
        <source>Achievement links</source>
        <extracomment>Game chat channel name, slot 92</extracomment>
        <translation>Liens de hauts faits</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="191"/>
        <source>Achievements (you)</source>
        <extracomment>Game chat channel name, slot 93</extracomment>
        <translation>Hauts faits (les vôtres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="193"/>
        <source>Achievements (others)</source>
        <extracomment>Game chat channel name, slot 94</extracomment>
        <translation>Hauts faits (des autres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="195"/>
        <source>PvP messages</source>
        <extracomment>Game chat channel name, slot 95</extracomment>
        <translation>Messages JcJ</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="197"/>
        <source>Hot button cooldown overlay</source>
        <extracomment>Game chat channel name, slot 96</extracomment>
        <translation>Temps de recharge sur les raccourcis</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="199"/>
        <source>Aggro label: low</source>
        <extracomment>Game chat channel name, slot 97</extracomment>
        <translation>Indicateur d&apos;aggro : faible</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="201"/>
        <source>Aggro label: warning</source>
        <extracomment>Game chat channel name, slot 98</extracomment>
        <translation>Indicateur d&apos;aggro : alerte</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="203"/>
        <source>Aggro label: most</source>
        <extracomment>Game chat channel name, slot 99</extracomment>
        <translation>Indicateur d&apos;aggro : maximum</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="205"/>
        <source>Dialogue response links</source>
        <extracomment>Game chat channel name, slot 100</extracomment>
        <translation>Liens de réponse des dialogues</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="207"/>
        <source>Flurry (yours)</source>
        <extracomment>Game chat channel name, slot 101</extracomment>
        <translation>Rafale (la vôtre)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="209"/>
        <source>Debug output</source>
        <extracomment>Game chat channel name, slot 102</extracomment>
        <translation>Sortie de débogage</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="211"/>
        <source>NPC death notices</source>
        <extracomment>Game chat channel name, slot 103</extracomment>
        <translation>Avis de mort des PNJ</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="213"/>
        <source>Dice rolls (others)</source>
        <extracomment>Game chat channel name, slot 104</extracomment>
        <translation>Jets de dés (des autres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="215"/>
        <source>Dice rolls (group and raid)</source>
        <extracomment>Game chat channel name, slot 105</extracomment>
        <translation>Jets de dés (groupe et raid)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="217"/>
        <source>Environmental damage (yours)</source>
        <extracomment>Game chat channel name, slot 106</extracomment>
        <translation>Dégâts de l&apos;environnement (les vôtres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="219"/>
        <source>Environmental damage (others)</source>
        <extracomment>Game chat channel name, slot 107</extracomment>
        <translation>Dégâts de l&apos;environnement (des autres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="221"/>
        <source>Damage shield (yours)</source>
        <extracomment>Game chat channel name, slot 108</extracomment>
        <translation>Bouclier de dégâts (le vôtre)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="223"/>
        <source>Damage shield (other hits other)</source>
        <extracomment>Game chat channel name, slot 109</extracomment>
        <translation>Bouclier de dégâts (un autre touche un autre)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="225"/>
        <source>Event messages</source>
        <extracomment>Game chat channel name, slot 110</extracomment>
        <translation>Messages d&apos;événement</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="227"/>
        <source>Spell overwritten (detrimental)</source>
        <extracomment>Game chat channel name, slot 111</extracomment>
        <translation>Sort remplacé (néfaste)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="229"/>
        <source>Spell overwritten (beneficial)</source>
        <extracomment>Game chat channel name, slot 112</extracomment>
        <translation>Sort remplacé (bénéfique)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="231"/>
        <source>Command cannot be used</source>
        <extracomment>Game chat channel name, slot 113</extracomment>
        <translation>Commande impossible à utiliser</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="233"/>
        <source>Combat ability reuse timer</source>
        <extracomment>Game chat channel name, slot 114</extracomment>
        <translation>Délai de réutilisation des capacités de combat</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="235"/>
        <source>AA reuse timer</source>
        <extracomment>Game chat channel name, slot 115</extracomment>
        <translation>Délai de réutilisation des AA</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="237"/>
        <source>Item destroyed</source>
        <extracomment>Game chat channel name, slot 116</extracomment>
        <translation>Objet détruit</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="239"/>
        <source>Auras (yours)</source>
        <extracomment>Game chat channel name, slot 117</extracomment>
        <translation>Auras (les vôtres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="241"/>
        <source>Auras (others)</source>
        <extracomment>Game chat channel name, slot 118</extracomment>
        <translation>Auras (des autres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="243"/>
        <source>Heals (yours)</source>
        <extracomment>Game chat channel name, slot 119</extracomment>
        <translation>Soins (les vôtres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="245"/>
        <source>Heals (others)</source>
        <extracomment>Game chat channel name, slot 120</extracomment>
        <translation>Soins (des autres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="247"/>
        <source>DoTs (yours)</source>
        <extracomment>Game chat channel name, slot 121</extracomment>
        <translation>DoT (les vôtres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="249"/>
        <source>DoTs (others)</source>
        <extracomment>Game chat channel name, slot 122</extracomment>
        <translation>DoT (des autres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="251"/>
        <source>Bard songs on pets</source>
        <extracomment>Game chat channel name, slot 123</extracomment>
        <translation>Chants de barde sur les familiers</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="253"/>
        <source>Direct damage (others)</source>
        <extracomment>Game chat channel name, slot 124</extracomment>
        <translation>Dégâts directs (des autres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="255"/>
        <source>Spell emotes</source>
        <extracomment>Game chat channel name, slot 125</extracomment>
        <translation>Emotes des sorts</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="257"/>
        <source>Faction links</source>
        <extracomment>Game chat channel name, slot 126</extracomment>
        <translation>Liens de faction</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="259"/>
        <source>Taunt messages</source>
        <extracomment>Game chat channel name, slot 127</extracomment>
        <translation>Messages de provocation</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="261"/>
        <source>Combat abilities and disciplines (others)</source>
        <extracomment>Game chat channel name, slot 128</extracomment>
        <translation>Capacités de combat et disciplines (des autres)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="263"/>
        <source>Item stat positive</source>
        <extracomment>Game chat channel name, slot 129</extracomment>
        <translation>Caractéristique d&apos;objet positive</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="265"/>
        <source>Item stat negative</source>
        <extracomment>Game chat channel name, slot 130</extracomment>
        <translation>Caractéristique d&apos;objet négative</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="267"/>
        <source>Encounter lock: attackable</source>
        <extracomment>Game chat channel name, slot 131</extracomment>
        <translation>Verrou de rencontre : attaquable</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="269"/>
        <source>Encounter lock: unattackable</source>
        <extracomment>Game chat channel name, slot 132</extracomment>
        <translation>Verrou de rencontre : non attaquable</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="271"/>
        <source>Food and drink</source>
        <extracomment>Game chat channel name, slot 133</extracomment>
        <translation>Nourriture et boisson</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="273"/>
        <source>Raid victory</source>
        <extracomment>Game chat channel name, slot 134</extracomment>
        <translation>Victoire du raid</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="275"/>
        <source>Tarv says, &apos;What a glorious day.&apos;</source>
        <extracomment>Game chat channel example line, slot 1</extracomment>
        <translation>Tarv dit : &apos;Quelle journée magnifique.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="277"/>
        <source>Tarv tells you, &apos;I found your corpse!&apos;</source>
        <extracomment>Game chat channel example line, slot 2</extracomment>
        <translation>Tarv vous chuchote : &apos;J&apos;ai trouvé ton cadavre !&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="279"/>
        <source>Tarv tells the group, &apos;Buff me!&apos;</source>
        <extracomment>Game chat channel example line, slot 3</extracomment>
        <translation>Tarv dit au groupe : &apos;Buffez-moi !&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="281"/>
        <source>Tarv tells the guild, &apos;Uh, when did I join this guild?&apos;</source>
        <extracomment>Game chat channel example line, slot 4</extracomment>
        <translation>Tarv dit à la guilde : &apos;Euh, depuis quand je suis dans cette guilde ?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="283"/>
        <source>Tarv says out of character, &apos;Everquest sure is addictive.&apos;</source>
        <extracomment>Game chat channel example line, slot 5</extracomment>
        <translation>Tarv dit (HRP) : &apos;Everquest, c&apos;est vraiment addictif.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="285"/>
        <source>Tarv auctions, &apos;WTS bone chips, 3pp a stack.&apos;</source>
        <extracomment>Game chat channel example line, slot 6</extracomment>
        <translation>Tarv met aux enchères : &apos;VDS éclats d&apos;os, 3pp la pile.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="287"/>
        <source>Tarv shouts, &apos;Train coming through!!&apos;</source>
        <extracomment>Game chat channel example line, slot 7</extracomment>
        <translation>Tarv crie : &apos;Train qui arrive !!&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="289"/>
        <source>Tarv bows before Wembik.</source>
        <extracomment>Game chat channel example line, slot 8</extracomment>
        <translation>Tarv s&apos;incline devant Wembik.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="291"/>
        <source>You begin casting Minor Healing.</source>
        <extracomment>Game chat channel example line, slot 9</extracomment>
        <translation>Vous commencez à lancer Soin mineur.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="293"/>
        <source>You slash a goblin for 10 points of damage.</source>
        <extracomment>Game chat channel example line, slot 10</extracomment>
        <translation>Vous tailladez un gobelin et infligez 10 points de dégâts.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="295"/>
        <source>A goblin bashes YOU for 1 point of damage.</source>
        <extracomment>Game chat channel example line, slot 11</extracomment>
        <translation>Un gobelin VOUS frappe et inflige 1 point de dégâts.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="297"/>
        <source>You try to slash a goblin, but miss!</source>
        <extracomment>Game chat channel example line, slot 12</extracomment>
        <translation>Vous essayez de taillader un gobelin, mais vous le ratez !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="299"/>
        <source>A goblin tries to bash YOU, but misses!</source>
        <extracomment>Game chat channel example line, slot 13</extracomment>
        <translation>Un gobelin essaie de VOUS frapper, mais vous rate !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="301"/>
        <source>Tarv has defeated Wembik in a duel to the death!</source>
        <extracomment>Game chat channel example line, slot 14</extracomment>
        <translation>Tarv a vaincu Wembik dans un duel à mort !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="303"/>
        <source>You have become better at Swimming! (55)</source>
        <extracomment>Game chat channel example line, slot 15</extracomment>
        <translation>Vous vous êtes amélioré en Natation ! (55)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="305"/>
        <source>You assume a defensive stance.</source>
        <extracomment>Game chat channel example line, slot 16</extracomment>
        <translation>Vous adoptez une posture défensive.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="307"/>
        <source>This channel is not used by the game.</source>
        <extracomment>Game chat channel example line, slot 17</extracomment>
        <translation>Ce canal n&apos;est pas utilisé par le jeu.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="309"/>
        <source>You can&apos;t use that command here.</source>
        <extracomment>Game chat channel example line, slot 18</extracomment>
        <translation>Vous ne pouvez pas utiliser cette commande ici.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="311"/>
        <source>Your faction standing with Guards of Qeynos got better.</source>
        <extracomment>Game chat channel example line, slot 19</extracomment>
        <translation>Votre réputation auprès des Gardes de Qeynos s&apos;est améliorée.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="313"/>
        <source>Merchant Dorn tells you, &apos;I&apos;ll give you 3 gold pieces for the Cracked Staff.&apos;</source>
        <extracomment>Game chat channel example line, slot 20</extracomment>
        <translation>Le marchand Dorn vous chuchote : &apos;Je vous donne 3 pièces d&apos;or pour le Bâton fêlé.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="315"/>
        <source>You receive 2 gold, 3 silver from Merchant Dorn for the Cracked Staff.</source>
        <extracomment>Game chat channel example line, slot 21</extracomment>
        <translation>Vous recevez 2 or, 3 argent du marchand Dorn pour le Bâton fêlé.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="317"/>
        <source>You have been slain by a gnoll pup!</source>
        <extracomment>Game chat channel example line, slot 22</extracomment>
        <translation>Vous avez été tué par un jeune gnoll !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="319"/>
        <source>Wembik has been slain by an orc centurion!</source>
        <extracomment>Game chat channel example line, slot 23</extracomment>
        <translation>Wembik a été tué par un centurion orc !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="321"/>
        <source>Wembik slashes a gnoll for 27 points of damage.</source>
        <extracomment>Game chat channel example line, slot 24</extracomment>
        <translation>Wembik taillade un gnoll et inflige 27 points de dégâts.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="323"/>
        <source>Wembik tries to slash a gnoll, but misses!</source>
        <extracomment>Game chat channel example line, slot 25</extracomment>
        <translation>Wembik essaie de taillader un gnoll, mais le rate !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="325"/>
        <source>[50 Warrior] Tarv (Barbarian) &lt;Knights of Norrath&gt; ZONE: qeynos</source>
        <extracomment>Game chat channel example line, slot 26</extracomment>
        <translation>[50 Guerrier] Tarv (Barbare) &lt;Chevaliers de Norrath&gt; ZONE : qeynos</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="327"/>
        <source>Wembik yells for help, &apos;Help me! A gnoll is attacking me!&apos;</source>
        <extracomment>Game chat channel example line, slot 27</extracomment>
        <translation>Wembik appelle à l&apos;aide : &apos;À l&apos;aide ! Un gnoll m&apos;attaque !&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="329"/>
        <source>A gnoll was hit by non-melee for 42 points of damage.</source>
        <extracomment>Game chat channel example line, slot 28</extracomment>
        <translation>Un gnoll a été touché hors mêlée et subit 42 points de dégâts.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="331"/>
        <source>Your Spirit of Wolf spell has worn off.</source>
        <extracomment>Game chat channel example line, slot 29</extracomment>
        <translation>Votre sort Esprit du loup s&apos;est dissipé.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="333"/>
        <source>You receive 4 silver and 9 copper as your split.</source>
        <extracomment>Game chat channel example line, slot 30</extracomment>
        <translation>Vous recevez 4 argent et 9 cuivre comme part.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="335"/>
        <source>--You have looted a Bone Chip.--</source>
        <extracomment>Game chat channel example line, slot 31</extracomment>
        <translation>--Vous avez ramassé un Éclat d&apos;os.--</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="337"/>
        <source>**A Magic Die is rolled by Tarv. It could have been any number from 0 to 100, but this time it turned up a 73.</source>
        <extracomment>Game chat channel example line, slot 32</extracomment>
        <translation>**Tarv lance un dé magique. Il pouvait tomber sur n&apos;importe quel nombre de 0 à 100, cette fois c&apos;est un 73.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="339"/>
        <source>Wembik&apos;s feet leave the ground.</source>
        <extracomment>Game chat channel example line, slot 33</extracomment>
        <translation>Les pieds de Wembik quittent le sol.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="341"/>
        <source>Your target resisted the Lull spell.</source>
        <extracomment>Game chat channel example line, slot 34</extracomment>
        <translation>Votre cible a résisté au sort Apaisement.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="343"/>
        <source>You are now in channels 1) General  2) Tradeskills.</source>
        <extracomment>Game chat channel example line, slot 35</extracomment>
        <translation>Vous êtes maintenant dans les canaux 1) General  2) Tradeskills.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="345"/>
        <source>Wembik tells General:1, &apos;Anyone seen the Ring War start?&apos;</source>
        <extracomment>Game chat channel example line, slot 36</extracomment>
        <translation>Wembik dit à General:1 : &apos;Quelqu&apos;un a vu le début de la Guerre de l&apos;Anneau ?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="347"/>
        <source>Wembik tells Tradeskills:2, &apos;What&apos;s the recipe for a jumjum cake?&apos;</source>
        <extracomment>Game chat channel example line, slot 37</extracomment>
        <translation>Wembik dit à Tradeskills:2 : &apos;C&apos;est quoi la recette du gâteau jumjum ?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="349"/>
        <source>Wembik tells Raid:3, &apos;Pulling in thirty seconds.&apos;</source>
        <extracomment>Game chat channel example line, slot 38</extracomment>
        <translation>Wembik dit à Raid:3 : &apos;Pull dans trente secondes.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="351"/>
        <source>Wembik tells Lfg:4, &apos;Level 20 cleric looking for a group.&apos;</source>
        <extracomment>Game chat channel example line, slot 39</extracomment>
        <translation>Wembik dit à Lfg:4 : &apos;Clerc niveau 20 cherche un groupe.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="353"/>
        <source>Wembik tells Trade:5, &apos;WTB Fine Steel Long Sword.&apos;</source>
        <extracomment>Game chat channel example line, slot 40</extracomment>
        <translation>Wembik dit à Trade:5 : &apos;ACH Épée longue en acier fin.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="355"/>
        <source>Wembik tells Bards:6, &apos;Anyone have Selo&apos;s Accelerando to share?&apos;</source>
        <extracomment>Game chat channel example line, slot 41</extracomment>
        <translation>Wembik dit à Bards:6 : &apos;Quelqu&apos;un peut partager l&apos;Accelerando de Selo ?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="357"/>
        <source>Wembik tells Pvp:7, &apos;Who&apos;s camping the Karana bridge?&apos;</source>
        <extracomment>Game chat channel example line, slot 42</extracomment>
        <translation>Wembik dit à Pvp:7 : &apos;Qui campe au pont de Karana ?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="359"/>
        <source>Wembik tells Friends:8, &apos;Back in ten.&apos;</source>
        <extracomment>Game chat channel example line, slot 43</extracomment>
        <translation>Wembik dit à Friends:8 : &apos;De retour dans dix minutes.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="361"/>
        <source>Wembik tells Alts:9, &apos;Moving my mule to the bazaar.&apos;</source>
        <extracomment>Game chat channel example line, slot 44</extracomment>
        <translation>Wembik dit à Alts:9 : &apos;Je déplace ma mule au bazar.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="363"/>
        <source>Wembik tells Guildlead:10, &apos;Officer meeting after the raid.&apos;</source>
        <extracomment>Game chat channel example line, slot 45</extracomment>
        <translation>Wembik dit à Guildlead:10 : &apos;Réunion des officiers après le raid.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="365"/>
        <source>You score a critical hit! (84)</source>
        <extracomment>Game chat channel example line, slot 46</extracomment>
        <translation>Vous portez un coup critique ! (84)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="367"/>
        <source>You deliver a critical blast! (512)</source>
        <extracomment>Game chat channel example line, slot 47</extracomment>
        <translation>Vous déchaînez une explosion critique ! (512)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="369"/>
        <source>Your target is too far away, get closer!</source>
        <extracomment>Game chat channel example line, slot 48</extracomment>
        <translation>Votre cible est trop loin, rapprochez-vous !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="371"/>
        <source>An ancient wurm goes on a RAMPAGE!</source>
        <extracomment>Game chat channel example line, slot 49</extracomment>
        <translation>Un ver ancestral se DÉCHAÎNE !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="373"/>
        <source>An ancient wurm executes a FLURRY of attacks on Tarv!</source>
        <extracomment>Game chat channel example line, slot 50</extracomment>
        <translation>Un ver ancestral porte une RAFALE d&apos;attaques sur Tarv !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="375"/>
        <source>An ancient wurm has become ENRAGED.</source>
        <extracomment>Game chat channel example line, slot 51</extracomment>
        <translation>Un ver ancestral devient ENRAGÉ.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="377"/>
        <source>You say, &apos;Hail, Guard Elias&apos;</source>
        <extracomment>Game chat channel example line, slot 52</extracomment>
        <translation>Vous dites : &apos;Salut, garde Elias&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="379"/>
        <source>You told Wembik, &apos;Be right there.&apos;</source>
        <extracomment>Game chat channel example line, slot 53</extracomment>
        <translation>Vous avez chuchoté à Wembik : &apos;J&apos;arrive tout de suite.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="381"/>
        <source>You tell your party, &apos;Incoming, two gnolls.&apos;</source>
        <extracomment>Game chat channel example line, slot 54</extracomment>
        <translation>Vous dites à votre groupe : &apos;Attention, deux gnolls en approche.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="383"/>
        <source>You say to your guild, &apos;Raid tonight at eight.&apos;</source>
        <extracomment>Game chat channel example line, slot 55</extracomment>
        <translation>Vous dites à votre guilde : &apos;Raid ce soir à huit heures.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="385"/>
        <source>You say out of character, &apos;Anyone know where the newbie armor is?&apos;</source>
        <extracomment>Game chat channel example line, slot 56</extracomment>
        <translation>Vous dites (HRP) : &apos;Quelqu&apos;un sait où trouver l&apos;armure des débutants ?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="387"/>
        <source>You auction, &apos;WTS Cloth Cap, 5pp.&apos;</source>
        <extracomment>Game chat channel example line, slot 57</extracomment>
        <translation>Vous mettez aux enchères : &apos;VDS Bonnet en tissu, 5pp.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="389"/>
        <source>You shout, &apos;Train to zone!&apos;</source>
        <extracomment>Game chat channel example line, slot 58</extracomment>
        <translation>Vous criez : &apos;Train vers la zone !&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="391"/>
        <source>You wave at Wembik.</source>
        <extracomment>Game chat channel example line, slot 59</extracomment>
        <translation>Vous faites signe à Wembik.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="393"/>
        <source>You tell General:1, &apos;Anyone know where the Ring War starts?&apos;</source>
        <extracomment>Game chat channel example line, slot 60</extracomment>
        <translation>Vous dites à General:1 : &apos;Quelqu&apos;un sait où commence la Guerre de l&apos;Anneau ?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="395"/>
        <source>You tell Tradeskills:2, &apos;Selling jumjum cakes in the bazaar.&apos;</source>
        <extracomment>Game chat channel example line, slot 61</extracomment>
        <translation>Vous dites à Tradeskills:2 : &apos;Vends gâteaux jumjum au bazar.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="397"/>
        <source>You tell Raid:3, &apos;In position.&apos;</source>
        <extracomment>Game chat channel example line, slot 62</extracomment>
        <translation>Vous dites à Raid:3 : &apos;En position.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="399"/>
        <source>You tell Lfg:4, &apos;Level 20 warrior LFG.&apos;</source>
        <extracomment>Game chat channel example line, slot 63</extracomment>
        <translation>Vous dites à Lfg:4 : &apos;Guerrier niveau 20 cherche groupe.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="401"/>
        <source>You tell Trade:5, &apos;WTS Rusty Dagger, cheap.&apos;</source>
        <extracomment>Game chat channel example line, slot 64</extracomment>
        <translation>Vous dites à Trade:5 : &apos;VDS Dague rouillée, pas cher.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="403"/>
        <source>You tell Bards:6, &apos;Twisting four songs, finally.&apos;</source>
        <extracomment>Game chat channel example line, slot 65</extracomment>
        <translation>Vous dites à Bards:6 : &apos;J&apos;enchaîne enfin quatre chants.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="405"/>
        <source>You tell Pvp:7, &apos;Stay off the bridge.&apos;</source>
        <extracomment>Game chat channel example line, slot 66</extracomment>
        <translation>Vous dites à Pvp:7 : &apos;Restez loin du pont.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="407"/>
        <source>You tell Friends:8, &apos;Good night all.&apos;</source>
        <extracomment>Game chat channel example line, slot 67</extracomment>
        <translation>Vous dites à Friends:8 : &apos;Bonne nuit à tous.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="409"/>
        <source>You tell Alts:9, &apos;Mule parked.&apos;</source>
        <extracomment>Game chat channel example line, slot 68</extracomment>
        <translation>Vous dites à Alts:9 : &apos;Mule garée.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="411"/>
        <source>You tell Guildlead:10, &apos;Meeting confirmed.&apos;</source>
        <extracomment>Game chat channel example line, slot 69</extracomment>
        <translation>Vous dites à Guildlead:10 : &apos;Réunion confirmée.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="413"/>
        <source>Avatar command output appears here.</source>
        <extracomment>Game chat channel example line, slot 70</extracomment>
        <translation>La sortie des commandes d&apos;avatar apparaît ici.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="415"/>
        <source>Wembik auctions, &apos;WTS Fungus Covered Scale Tunic, 500pp.&apos;</source>
        <extracomment>Game chat channel example line, slot 71</extracomment>
        <translation>Wembik met aux enchères : &apos;VDS Tunique d&apos;écailles couverte de champignons, 500pp.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="417"/>
        <source>Wembik tells the raid, &apos;Everyone on the left wall.&apos;</source>
        <extracomment>Game chat channel example line, slot 72</extracomment>
        <translation>Wembik dit au raid : &apos;Tout le monde contre le mur de gauche.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="419"/>
        <source>Your pet hits a gnoll for 12 points of damage.</source>
        <extracomment>Game chat channel example line, slot 73</extracomment>
        <translation>Votre familier frappe un gnoll et inflige 12 points de dégâts.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="421"/>
        <source>YOU are burned by a fire beetle for 3 points of damage.</source>
        <extracomment>Game chat channel example line, slot 74</extracomment>
        <translation>VOUS êtes brûlé par un scarabée de feu et subissez 3 points de dégâts.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="423"/>
        <source>You are now the main assist of your group.</source>
        <extracomment>Game chat channel example line, slot 75</extracomment>
        <translation>Vous êtes maintenant l&apos;assistant principal de votre groupe.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="425"/>
        <source>Your pet goes on a RAMPAGE!</source>
        <extracomment>Game chat channel example line, slot 76</extracomment>
        <translation>Votre familier se DÉCHAÎNE !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="427"/>
        <source>Your pet scores a critical hit! (38)</source>
        <extracomment>Game chat channel example line, slot 77</extracomment>
        <translation>Votre familier porte un coup critique ! (38)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="429"/>
        <source>Your Improved Healing I focus increased the amount healed.</source>
        <extracomment>Game chat channel example line, slot 78</extracomment>
        <translation>Votre focus Soin amélioré I a augmenté les soins prodigués.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="431"/>
        <source>You gain experience!!</source>
        <extracomment>Game chat channel example line, slot 79</extracomment>
        <translation>Vous gagnez de l&apos;expérience !!</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="433"/>
        <source>Server restart in 10 minutes.</source>
        <extracomment>Game chat channel example line, slot 80</extracomment>
        <translation>Redémarrage du serveur dans 10 minutes.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="435"/>
        <source>Your pet begins to cast a spell.</source>
        <extracomment>Game chat channel example line, slot 81</extracomment>
        <translation>Votre familier commence à lancer un sort.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="437"/>
        <source>Boneman says, &apos;Attacking a gnoll Master.&apos;</source>
        <extracomment>Game chat channel example line, slot 82</extracomment>
        <translation>Squelette dit : &apos;J&apos;attaque un gnoll, maître.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="439"/>
        <source>Your Singing Steel Breastplate hums softly.</source>
        <extracomment>Game chat channel example line, slot 83</extracomment>
        <translation>Votre Cuirasse d&apos;acier chantant fredonne doucement.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="441"/>
        <source>Wembik says, &apos;This is a test.&apos;</source>
        <extracomment>Game chat channel example line, slot 84</extracomment>
        <translation>Wembik dit : &apos;Ceci est un test.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="443"/>
        <source>You are stunned!</source>
        <extracomment>Game chat channel example line, slot 85</extracomment>
        <translation>Vous êtes étourdi !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="445"/>
        <source>Your swarm pet has been slain.</source>
        <extracomment>Game chat channel example line, slot 86</extracomment>
        <translation>Votre familier d&apos;essaim a été tué.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="447"/>
        <source>Wembik tells the fellowship, &apos;Campfire is up.&apos;</source>
        <extracomment>Game chat channel example line, slot 87</extracomment>
        <translation>Wembik dit à la compagnie : &apos;Le feu de camp est allumé.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="449"/>
        <source>Guard Elias says, &apos;Greetings, citizen. Watch for gnolls near the gates.&apos;</source>
        <extracomment>Game chat channel example line, slot 88</extracomment>
        <translation>Le garde Elias dit : &apos;Salutations, citoyen. Méfiez-vous des gnolls près des portes.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="451"/>
        <source>Guard Elias whispers to you, &apos;The captain is looking for you.&apos;</source>
        <extracomment>Game chat channel example line, slot 89</extracomment>
        <translation>Le garde Elias vous murmure : &apos;Le capitaine vous cherche.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="453"/>
        <source>Wembik has joined the guild.</source>
        <extracomment>Game chat channel example line, slot 90</extracomment>
        <translation>Wembik a rejoint la guilde.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="455"/>
        <source>Your mercenary tells the group, &apos;I am now healing.&apos;</source>
        <extracomment>Game chat channel example line, slot 91</extracomment>
        <translation>Votre mercenaire dit au groupe : &apos;Je soigne maintenant.&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="457"/>
        <source>Wembik has completed the achievement: Explorer of the Plains.</source>
        <extracomment>Game chat channel example line, slot 92</extracomment>
        <translation>Wembik a accompli le haut fait : Explorateur des plaines.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="459"/>
        <source>You have completed the achievement: Qeynos Hills Slayer.</source>
        <extracomment>Game chat channel example line, slot 93</extracomment>
        <translation>Vous avez accompli le haut fait : Fléau des collines de Qeynos.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="461"/>
        <source>Wembik has completed the achievement: Tradeskill Master.</source>
        <extracomment>Game chat channel example line, slot 94</extracomment>
        <translation>Wembik a accompli le haut fait : Maître artisan.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="463"/>
        <source>Tarv has been slain by Wembik in the arena!</source>
        <extracomment>Game chat channel example line, slot 95</extracomment>
        <translation>Tarv a été tué par Wembik dans l&apos;arène !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="465"/>
        <source>Hot button ready: Kick.</source>
        <extracomment>Game chat channel example line, slot 96</extracomment>
        <translation>Raccourci prêt : Coup de pied.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="467"/>
        <source>Low aggro on a gnoll.</source>
        <extracomment>Game chat channel example line, slot 97</extracomment>
        <translation>Peu d&apos;aggro sur un gnoll.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="469"/>
        <source>Warning: you are close to taking aggro from a gnoll.</source>
        <extracomment>Game chat channel example line, slot 98</extracomment>
        <translation>Attention : vous êtes sur le point de prendre l&apos;aggro d&apos;un gnoll.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="471"/>
        <source>You have the most aggro on a gnoll.</source>
        <extracomment>Game chat channel example line, slot 99</extracomment>
        <translation>Vous avez le plus d&apos;aggro sur un gnoll.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="473"/>
        <source>Guard Elias says, &apos;Will you help us with the [gnolls]?&apos;</source>
        <extracomment>Game chat channel example line, slot 100</extracomment>
        <translation>Le garde Elias dit : &apos;Nous aiderez-vous contre les [gnolls] ?&apos;</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="475"/>
        <source>You execute a FLURRY of attacks!</source>
        <extracomment>Game chat channel example line, slot 101</extracomment>
        <translation>Vous portez une RAFALE d&apos;attaques !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="477"/>
        <source>Debug: zone 2, location 123, 45, 6.</source>
        <extracomment>Game chat channel example line, slot 102</extracomment>
        <translation>Débogage : zone 2, position 123, 45, 6.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="479"/>
        <source>A gnoll has been slain by Wembik!</source>
        <extracomment>Game chat channel example line, slot 103</extracomment>
        <translation>Un gnoll a été tué par Wembik !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="481"/>
        <source>**A Magic Die is rolled by Wembik. It could have been any number from 0 to 1000, but this time it turned up a 512.</source>
        <extracomment>Game chat channel example line, slot 104</extracomment>
        <translation>**Wembik lance un dé magique. Il pouvait tomber sur n&apos;importe quel nombre de 0 à 1000, cette fois c&apos;est un 512.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="483"/>
        <source>**A Magic Die is rolled by a group member. It could have been any number from 0 to 100, but this time it turned up a 17.</source>
        <extracomment>Game chat channel example line, slot 105</extracomment>
        <translation>**Un membre du groupe lance un dé magique. Il pouvait tomber sur n&apos;importe quel nombre de 0 à 100, cette fois c&apos;est un 17.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="485"/>
        <source>You were hurt by falling for 12 points of damage.</source>
        <extracomment>Game chat channel example line, slot 106</extracomment>
        <translation>Votre chute vous inflige 12 points de dégâts.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="487"/>
        <source>Wembik was hurt by falling for 30 points of damage.</source>
        <extracomment>Game chat channel example line, slot 107</extracomment>
        <translation>Sa chute inflige 30 points de dégâts à Wembik.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="489"/>
        <source>A gnoll is pierced by YOUR thorns for 6 points of non-melee damage.</source>
        <extracomment>Game chat channel example line, slot 108</extracomment>
        <translation>Un gnoll est transpercé par VOS épines et subit 6 points de dégâts hors mêlée.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="491"/>
        <source>A gnoll is burned by Wembik&apos;s flames for 8 points of non-melee damage.</source>
        <extracomment>Game chat channel example line, slot 109</extracomment>
        <translation>Un gnoll est brûlé par les flammes de Wembik et subit 8 points de dégâts hors mêlée.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="493"/>
        <source>The Feast of Giving has begun in Norrath!</source>
        <extracomment>Game chat channel example line, slot 110</extracomment>
        <translation>La Fête du Partage a commencé en Norrath !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="495"/>
        <source>Your Tashan&apos;s Spell would not take hold: a stronger spell is active.</source>
        <extracomment>Game chat channel example line, slot 111</extracomment>
        <translation>Votre sort de Tashan ne prend pas : un sort plus puissant est actif.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="497"/>
        <source>Your Spirit of Wolf was replaced by a stronger Spirit of Eagle.</source>
        <extracomment>Game chat channel example line, slot 112</extracomment>
        <translation>Votre Esprit du loup a été remplacé par un Esprit de l&apos;aigle plus puissant.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="499"/>
        <source>You cannot use this command right now.</source>
        <extracomment>Game chat channel example line, slot 113</extracomment>
        <translation>Vous ne pouvez pas utiliser cette commande pour l&apos;instant.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="501"/>
        <source>You can use the ability Kick again in 8 seconds.</source>
        <extracomment>Game chat channel example line, slot 114</extracomment>
        <translation>Vous pourrez de nouveau utiliser la capacité Coup de pied dans 8 secondes.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="503"/>
        <source>You can use the ability Lay on Hands again in 20 minutes.</source>
        <extracomment>Game chat channel example line, slot 115</extracomment>
        <translation>Vous pourrez de nouveau utiliser la capacité Imposition des mains dans 20 minutes.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="505"/>
        <source>Your Rusty Dagger crumbles to dust.</source>
        <extracomment>Game chat channel example line, slot 116</extracomment>
        <translation>Votre Dague rouillée tombe en poussière.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="507"/>
        <source>You create an aura of Healing Light.</source>
        <extracomment>Game chat channel example line, slot 117</extracomment>
        <translation>Vous créez une aura de Lumière guérisseuse.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="509"/>
        <source>Wembik creates an aura of Blazing Fury.</source>
        <extracomment>Game chat channel example line, slot 118</extracomment>
        <translation>Wembik crée une aura de Fureur ardente.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="511"/>
        <source>You have healed Wembik for 250 hit points.</source>
        <extracomment>Game chat channel example line, slot 119</extracomment>
        <translation>Vous avez soigné Wembik de 250 points de vie.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="513"/>
        <source>Wembik has healed you for 180 hit points.</source>
        <extracomment>Game chat channel example line, slot 120</extracomment>
        <translation>Wembik vous a soigné de 180 points de vie.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="515"/>
        <source>A gnoll has taken 60 damage from your Poison Bolt.</source>
        <extracomment>Game chat channel example line, slot 121</extracomment>
        <translation>Un gnoll a subi 60 points de dégâts de votre Trait empoisonné.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="517"/>
        <source>A gnoll has taken 45 damage from Wembik&apos;s Ignite Blood.</source>
        <extracomment>Game chat channel example line, slot 122</extracomment>
        <translation>Un gnoll a subi 45 points de dégâts du Sang enflammé de Wembik.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="519"/>
        <source>Your pet is buffed by Wembik&apos;s song of Selo&apos;s Accelerando.</source>
        <extracomment>Game chat channel example line, slot 123</extracomment>
        <translation>Votre familier est renforcé par le chant Accelerando de Selo de Wembik.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="521"/>
        <source>Wembik hit a gnoll for 320 points of fire damage by Flame Lick.</source>
        <extracomment>Game chat channel example line, slot 124</extracomment>
        <translation>Wembik touche un gnoll avec Léchée de flammes et inflige 320 points de dégâts de feu.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="523"/>
        <source>A gnoll&apos;s eyes gleam with the spark of magic.</source>
        <extracomment>Game chat channel example line, slot 125</extracomment>
        <translation>Les yeux d&apos;un gnoll brillent d&apos;une étincelle de magie.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="525"/>
        <source>Guard Elias looks upon you warmly.</source>
        <extracomment>Game chat channel example line, slot 126</extracomment>
        <translation>Le garde Elias vous regarde chaleureusement.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="527"/>
        <source>Wembik taunts a gnoll to ignore others and attack him!</source>
        <extracomment>Game chat channel example line, slot 127</extracomment>
        <translation>Wembik provoque un gnoll pour qu&apos;il ignore les autres et l&apos;attaque !</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="529"/>
        <source>Wembik uses the discipline Evasive Stance.</source>
        <extracomment>Game chat channel example line, slot 128</extracomment>
        <translation>Wembik utilise la discipline Posture d&apos;esquive.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="531"/>
        <source>Strength: 15 (+2)</source>
        <extracomment>Game chat channel example line, slot 129</extracomment>
        <translation>Force : 15 (+2)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="533"/>
        <source>Agility: 8 (-3)</source>
        <extracomment>Game chat channel example line, slot 130</extracomment>
        <translation>Agilité : 8 (-3)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="535"/>
        <source>This encounter is now attackable.</source>
        <extracomment>Game chat channel example line, slot 131</extracomment>
        <translation>Cette rencontre est maintenant attaquable.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="537"/>
        <source>You cannot attack this encounter; it is locked to another group.</source>
        <extracomment>Game chat channel example line, slot 132</extracomment>
        <translation>Vous ne pouvez pas attaquer cette rencontre ; elle est réservée à un autre groupe.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="539"/>
        <source>You are no longer hungry. Mmmm, jumjum cake.</source>
        <extracomment>Game chat channel example line, slot 133</extracomment>
        <translation>Vous n&apos;avez plus faim. Mmmm, gâteau jumjum.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="541"/>
        <source>Your raid has defeated the Avatar of War!</source>
        <extracomment>Game chat channel example line, slot 134</extracomment>
        <translation>Votre raid a vaincu l&apos;Avatar de la Guerre !</translation>
    </message>
</context>
<context>
    <name>GameDirectory</name>
    <message>
        <location filename="extracted_texts.cpp" line="671"/>
        <source>Invalid data type for &apos;Path&apos;</source>
        <translation>Type de données non valide pour &apos;Path&apos;</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <location filename="../app/window/Guide.cpp" line="146"/>
        <location filename="../app/window/Guide.cpp" line="161"/>
        <source>Palinor Guide</source>
        <translation>Guide de Palinor</translation>
    </message>
    <message>
        <location filename="../app/window/Guide.cpp" line="147"/>
        <source>The guide is not installed with this copy of Palinor (looked for %1).</source>
        <translation>Le guide n&apos;est pas installé avec cette copie de Palinor (cherché : %1).</translation>
    </message>
</context>
<context>
    <name>ORVColor</name>
    <message>
        <location filename="../components/ORVColor.cpp" line="226"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>ORVDefs</name>
    <message>
        <location filename="../components/ORVDefs.cpp" line="17"/>
        <source>Invalid class typecast</source>
        <translation>Conversion de classe non valide</translation>
    </message>
</context>
<context>
    <name>ORVUtils</name>
    <message>
        <location filename="../components/ORVListItems.cpp" line="26"/>
        <source>%1 is an invalid index on the list of objects.</source>
        <translation>%1 n&apos;est pas un index valide dans la liste des objets.</translation>
    </message>
    <message>
        <location filename="../components/ORVListItems.cpp" line="32"/>
        <source>The object at position %1 cannot be converted to an integer.</source>
        <translation>L&apos;objet à la position %1 ne peut pas être converti en nombre entier.</translation>
    </message>
</context>
<context>
    <name>SchemeLibrary</name>
    <message>
        <location filename="extracted_texts.cpp" line="625"/>
        <source>The scheme &quot;%1&quot; was not saved. %2</source>
        <translation>Le thème « %1 » n’a pas été enregistré. %2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="627"/>
        <source>Give the scheme a name.</source>
        <translation>Donnez un nom au thème.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="629"/>
        <source>A scheme&apos;s name can have at most %1 characters.</source>
        <translation>Le nom d’un thème a au plus %1 caractères.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="631"/>
        <source>A scheme named &quot;%1&quot; already exists. Choose another name.</source>
        <translation>Un thème nommé « %1 » existe déjà. Choisissez un autre nom.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="633"/>
        <source>There is no scheme named &quot;%1&quot; in %2</source>
        <translation>Aucun thème nommé « %1 » dans %2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="635"/>
        <source>Unable to create the folder %1 for your schemes. Check that you may write there.</source>
        <translation>Impossible de créer le dossier %1 pour vos thèmes. Vérifiez que vous pouvez y écrire.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="637"/>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1 : %2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="639"/>
        <source>Unable to rename the scheme &quot;%1&quot; to &quot;%2&quot; in %3: %4</source>
        <translation>Impossible de renommer le thème « %1 » en « %2 » dans %3 : %4</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="641"/>
        <source>Unable to delete the scheme &quot;%1&quot; (%2): %3</source>
        <translation>Impossible de supprimer le thème « %1 » (%2) : %3</translation>
    </message>
</context>
<context>
    <name>Schemes</name>
    <message>
        <location filename="../app/schemes/BuiltinSchemes.cpp" line="45"/>
        <location filename="../app/window/frmMainSchemes.cpp" line="32"/>
        <source>Readable Classic</source>
        <translation>Classique lisible</translation>
    </message>
    <message>
        <location filename="../app/schemes/BuiltinSchemes.cpp" line="45"/>
        <location filename="../app/window/frmMainSchemes.cpp" line="33"/>
        <source>High Contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <location filename="../app/schemes/BuiltinSchemes.cpp" line="46"/>
        <location filename="../app/window/frmMainSchemes.cpp" line="34"/>
        <source>Red-Green Safe</source>
        <translation>Sûr rouge-vert</translation>
    </message>
    <message>
        <location filename="../app/schemes/BuiltinSchemes.cpp" line="46"/>
        <location filename="../app/window/frmMainSchemes.cpp" line="35"/>
        <source>Blue-Yellow Safe</source>
        <translation>Sûr bleu-jaune</translation>
    </message>
    <message>
        <location filename="../app/schemes/BuiltinSchemes.cpp" line="47"/>
        <location filename="../app/schemes/SchemeDesigner.cpp" line="25"/>
        <location filename="../app/window/frmMainSchemes.cpp" line="36"/>
        <source>Soft</source>
        <translation>Doux</translation>
    </message>
    <message>
        <location filename="../app/schemes/SchemeDesigner.cpp" line="23"/>
        <source>Vivid</source>
        <translation>Vif</translation>
    </message>
    <message>
        <location filename="../app/schemes/SchemeDesigner.cpp" line="27"/>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <location filename="../app/schemes/SchemeDesigner.cpp" line="31"/>
        <source>Close to my colors</source>
        <translation>Proche de mes couleurs</translation>
    </message>
    <message>
        <location filename="../app/schemes/Verdict.cpp" line="20"/>
        <location filename="extracted_texts.cpp" line="673"/>
        <source>slot %1 (%2)</source>
        <translation>emplacement %1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/schemes/Verdict.cpp" line="83"/>
        <location filename="extracted_texts.cpp" line="675"/>
        <source>Hard to read: %1, color %2, contrast %3 (below %4)</source>
        <translation>Difficile à lire : %1, couleur %2, contraste %3 (sous %4)</translation>
    </message>
    <message>
        <location filename="../app/schemes/Verdict.cpp" line="88"/>
        <location filename="extracted_texts.cpp" line="677"/>
        <source>Look-alikes with %1: %2 and %3</source>
        <translation>Confondus avec une %1 : %2 et %3</translation>
    </message>
    <message>
        <location filename="../app/schemes/Verdict.cpp" line="93"/>
        <location filename="extracted_texts.cpp" line="679"/>
        <source>No problems found.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/schemes/Verdict.cpp" line="95"/>
        <source>%n slot hard to read</source>
        <translation>
            <numerusform>%n emplacement difficile à lire</numerusform>
            <numerusform>%n emplacements difficiles à lire</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/schemes/Verdict.cpp" line="96"/>
        <source>%n slots hard to read</source>
        <translation>
            <numerusform>%n emplacement difficile à lire</numerusform>
            <numerusform>%n emplacements difficiles à lire</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/schemes/Verdict.cpp" line="98"/>
        <source>%n look-alike pair.</source>
        <translation>
            <numerusform>%n paire confondue.</numerusform>
            <numerusform>%n paires confondues.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/schemes/Verdict.cpp" line="99"/>
        <source>%n look-alike pairs.</source>
        <translation>
            <numerusform>%n paire confondue.</numerusform>
            <numerusform>%n paires confondues.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SlotLine</name>
    <message>
        <location filename="extracted_texts.cpp" line="643"/>
        <source>slot %1 %2</source>
        <translation>emplacement %1 %2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="645"/>
        <source>%1 more</source>
        <translation>%1 autres</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="647"/>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="649"/>
        <source>Looks like %1 with %2</source>
        <translation>Ressemble à %1 en %2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="651"/>
        <source>Slot %1, %2</source>
        <translation>Emplacement %1, %2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="653"/>
        <source>, game default color</source>
        <translation>, couleur par défaut du jeu</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="655"/>
        <source>, hard to read</source>
        <translation>, difficile à lire</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="657"/>
        <source>Slot %1: %2</source>
        <translation>Emplacement %1 : %2</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="659"/>
        <source>Game channel: %1</source>
        <translation>Canal du jeu : %1</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="661"/>
        <source>Game default (0,0,0)</source>
        <translation>Couleur par défaut du jeu (0,0,0)</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="663"/>
        <source>Color: red %1, green %2, blue %3</source>
        <translation>Couleur : rouge %1, vert %2, bleu %3</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="665"/>
        <source>Contrast %1 in the game&apos;s chat window</source>
        <translation>Contraste %1 dans la fenêtre de chat du jeu</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="669"/>
        <source>Tools &gt; Make Distinct tells them apart.</source>
        <translation>Outils &gt; Rendre distinctes les sépare.</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="667"/>
        <source>Hard to read (below %1): Tools &gt; Make Readable fixes it.</source>
        <translation>Difficile à lire (sous %1) : Outils &gt; Rendre lisible corrige cela.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../app/startup/Startup.cpp" line="32"/>
        <source>Palinor found no private folder for its start-up lock, so another copy that is running can&apos;t be found, and this one can&apos;t be found by a later one. Two copies may then edit the same file</source>
        <translation>Palinor n&apos;a trouvé aucun dossier privé pour son verrou de démarrage : une autre copie en cours d&apos;exécution ne peut donc pas être trouvée, ni celle-ci par une copie lancée plus tard. Deux copies pourraient alors modifier le même fichier</translation>
    </message>
</context>
<context>
    <name>TChatView</name>
    <message>
        <location filename="../app/window/ChatView.cpp" line="90"/>
        <source>Chat view</source>
        <translation>Vue du chat</translation>
    </message>
</context>
<context>
    <name>TColorDocument</name>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="416"/>
        <source>Save changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="502"/>
        <source>Select a file to open</source>
        <translation>Choisissez un fichier à ouvrir</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="491"/>
        <source>Ini files (*.ini)</source>
        <translation>Fichiers ini (*.ini)</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="178"/>
        <source>slot %1 %2</source>
        <translation>emplacement %1 %2</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="184"/>
        <source>%1 was changed by another program, and you changed the same slot differently: %2.

Keep your color, or take the file&apos;s?</source>
        <translation>%1 a été modifié par un autre programme, et vous avez modifié le même emplacement autrement : %2.

Garder votre couleur, ou prendre celle du fichier ?</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="187"/>
        <source>%1 was changed by another program, and you changed %3 of the same slots differently: %2.

Keep your colors, or take the file&apos;s?</source>
        <translation>%1 a été modifié par un autre programme, et vous avez modifié %3 des mêmes emplacements autrement : %2.

Garder vos couleurs, ou prendre celles du fichier ?</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="190"/>
        <source>Keep Mine</source>
        <translation>Garder les miennes</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="191"/>
        <source>Take the File&apos;s</source>
        <translation>Prendre celles du fichier</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="196"/>
        <source>Colors from %1</source>
        <translation>Couleurs de %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="210"/>
        <source>%n color updated</source>
        <translation>
            <numerusform>%n couleur mise à jour</numerusform>
            <numerusform>%n couleurs mises à jour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="211"/>
        <source>%n colors updated</source>
        <translation>
            <numerusform>%n couleur mise à jour</numerusform>
            <numerusform>%n couleurs mises à jour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="213"/>
        <source>%n of your colors replaced</source>
        <translation>
            <numerusform>%n de vos couleurs remplacée</numerusform>
            <numerusform>%n de vos couleurs remplacées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="215"/>
        <source>%n of your colors kept</source>
        <translation>
            <numerusform>%n de vos couleurs gardée</numerusform>
            <numerusform>%n de vos couleurs gardées</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="216"/>
        <source>%1 was changed by another program: %2</source>
        <translation>%1 a été modifié par un autre programme : %2</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="288"/>
        <source>Save the colors to another file?</source>
        <translation>Enregistrer les couleurs dans un autre fichier ?</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="301"/>
        <source>Unable to write to %1: its folder no longer exists. Save the colors to another file with File › Save As…</source>
        <translation>Impossible d&apos;écrire %1 : son dossier n&apos;existe plus. Enregistrez les couleurs dans un autre fichier avec Fichier › Enregistrer sous…</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="312"/>
        <source>%1 no longer exists.

Create it again whole, with the %n lines of settings it held when it was read and your colors? &quot;Colors Only&quot; creates a file that holds nothing but the colors: the game&apos;s other settings are then gone.</source>
        <translation>
            <numerusform>%1 n&apos;existe plus.

Le recréer en entier, avec la %n ligne de réglages qu&apos;il contenait à la lecture et vos couleurs ? « Couleurs seules » crée un fichier qui ne contient que les couleurs : les autres réglages du jeu sont alors perdus.</numerusform>
            <numerusform>%1 n&apos;existe plus.

Le recréer en entier, avec les %n lignes de réglages qu&apos;il contenait à la lecture et vos couleurs ? « Couleurs seules » crée un fichier qui ne contient que les couleurs : les autres réglages du jeu sont alors perdus.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="317"/>
        <source>Create It Whole</source>
        <translation>Recréer en entier</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="318"/>
        <source>Colors Only</source>
        <translation>Couleurs seules</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="321"/>
        <source>%1 no longer exists. Create it again with the colors only? The game&apos;s other settings are not in it.</source>
        <translation>%1 n&apos;existe plus. Le recréer avec les couleurs seules ? Les autres réglages du jeu n&apos;y seront pas.</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="405"/>
        <source>Color of %1</source>
        <translation>Couleur de %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="410"/>
        <source>Color of %n slots</source>
        <translation>
            <numerusform>Couleur de %n emplacement</numerusform>
            <numerusform>Couleur de %n emplacements</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="417"/>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="490"/>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="548"/>
        <source>Enter a file name to save as</source>
        <translation>Saisissez un nom de fichier pour l&apos;enregistrement</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="612"/>
        <source>Export colors to</source>
        <translation>Exporter les couleurs vers</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="625"/>
        <source>%n color exported to %1</source>
        <translation>
            <numerusform>%n couleur exportée vers %1</numerusform>
            <numerusform>%n couleurs exportées vers %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="626"/>
        <source>%n colors exported to %1</source>
        <translation>
            <numerusform>%n couleur exportée vers %1</numerusform>
            <numerusform>%n couleurs exportées vers %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="633"/>
        <source>%1 of %n slot changed, %2 kept</source>
        <translation>
            <numerusform>%1 emplacement sur %n modifié, %2 conservé(s)</numerusform>
            <numerusform>%1 emplacements sur %n modifiés, %2 conservé(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="634"/>
        <source>%1 of %n slots changed, %2 kept</source>
        <translation>
            <numerusform>%1 emplacement sur %n modifié, %2 conservé(s)</numerusform>
            <numerusform>%1 emplacements sur %n modifiés, %2 conservé(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="637"/>
        <source>; %n slot of the file is not in this %1</source>
        <translation>
            <numerusform> ; %n emplacement du fichier n’est pas dans ce %1</numerusform>
            <numerusform> ; %n emplacements du fichier ne sont pas dans ce %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="638"/>
        <source>; %n slots of the file are not in this %1</source>
        <translation>
            <numerusform> ; %n emplacement du fichier n’est pas dans ce %1</numerusform>
            <numerusform> ; %n emplacements du fichier ne sont pas dans ce %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="647"/>
        <source>Import colors from</source>
        <translation>Importer les couleurs depuis</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="489"/>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="570"/>
        <location filename="../app/window/SchemesDialog.cpp" line="252"/>
        <source>EQ Nov 15, 2000</source>
        <translation>EQ 15 nov. 2000</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="571"/>
        <location filename="../app/window/SchemesDialog.cpp" line="253"/>
        <source>Tarv&apos;s Picks</source>
        <translation>La sélection de Tarv</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="582"/>
        <source>Give %n slot the color of %1?</source>
        <translation>
            <numerusform>Donner à %n emplacement la couleur de la palette « %1 » ?</numerusform>
            <numerusform>Donner à %n emplacements les couleurs de la palette « %1 » ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="583"/>
        <source>Give %n slots the colors of %1?</source>
        <translation>
            <numerusform>Donner à %n emplacement la couleur de la palette « %1 » ?</numerusform>
            <numerusform>Donner à %n emplacements les couleurs de la palette « %1 » ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="585"/>
        <source> %n other slot keeps its color.</source>
        <translation>
            <numerusform> %n autre emplacement garde sa couleur.</numerusform>
            <numerusform> %n autres emplacements gardent leurs couleurs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/document/ColorDocument.cpp" line="587"/>
        <source> %n other slots keep their colors.</source>
        <translation>
            <numerusform> %n autre emplacement garde sa couleur.</numerusform>
            <numerusform> %n autres emplacements gardent leurs couleurs.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="604"/>
        <source>Default All Colors (%1)</source>
        <translation>Toutes les couleurs d’une palette (%1)</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="689"/>
        <source>Import Colors</source>
        <translation>Importer des couleurs</translation>
    </message>
    <message>
        <location filename="../app/document/ColorDocument.cpp" line="738"/>
        <source>%1 no longer exists; it was removed from the recent files</source>
        <translation>%1 n&apos;existe plus ; il a été retiré des fichiers récents</translation>
    </message>
    <message>
        <location filename="../app/document/SlotCommands.cpp" line="33"/>
        <source>Make Readable</source>
        <translation>Rendre lisible</translation>
    </message>
    <message>
        <location filename="../app/document/SlotCommands.cpp" line="40"/>
        <source>Make All Marked Readable</source>
        <translation>Rendre lisibles toutes les couleurs marquées</translation>
    </message>
    <message>
        <location filename="../app/document/SlotCommands.cpp" line="66"/>
        <source>Make Distinct</source>
        <translation>Rendre distinctes</translation>
    </message>
</context>
<context>
    <name>TDistinctPreview</name>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="27"/>
        <location filename="../app/window/DistinctPreview.cpp" line="127"/>
        <location filename="../app/window/DistinctPreview.cpp" line="149"/>
        <source>Make Distinct</source>
        <translation>Rendre distinctes</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="36"/>
        <source>Before and after, in the game&apos;s chat window:</source>
        <translation>Avant et après, dans la fenêtre de chat du jeu :</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="37"/>
        <source>Before and after, as seen with %1 (%2) in the game&apos;s chat window:</source>
        <translation>Avant et après, vu avec %1 (%2), dans la fenêtre de chat du jeu :</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="41"/>
        <source>Slot</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="41"/>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="41"/>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="52"/>
        <source>1 look-alike pair stays.</source>
        <translation>1 paire reste confondue.</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="52"/>
        <source>%1 look-alike pairs stay.</source>
        <translation>%1 paires restent confondues.</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="78"/>
        <source>Make Distinct will change 1 slot.</source>
        <translation>Rendre distinctes changera 1 emplacement.</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="79"/>
        <source>Make Distinct will change %1 slots.</source>
        <translation>Rendre distinctes changera %1 emplacements.</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="85"/>
        <source>Slot %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="111"/>
        <source>%1: red %2, green %3, blue %4</source>
        <translation>%1 : rouge %2, vert %3, bleu %4</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="130"/>
        <source>With %1, Make Distinct cannot tell every look-alike pair apart (%2 of %3 pairs would stay): there are not enough colors such a player tells apart. Separate the slots of different channel families only, or the pairs it can?</source>
        <translation>Avec %1, Rendre distinctes ne peut séparer toutes les paires confondues (%2 paires sur %3 resteraient) : il n’y a pas assez de couleurs qu’un tel joueur distingue. Séparer seulement les emplacements de familles de canaux différentes, ou les paires séparables ?</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="140"/>
        <source>Separate Families Only</source>
        <translation>Séparer les familles seulement</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="141"/>
        <source>Separate the Pairs It Can</source>
        <translation>Séparer les paires séparables</translation>
    </message>
    <message>
        <location filename="../app/window/DistinctPreview.cpp" line="149"/>
        <source>Make Distinct has nothing to change.</source>
        <translation>Rendre distinctes n’a rien à changer.</translation>
    </message>
</context>
<context>
    <name>TNoticeBar</name>
    <message>
        <location filename="../app/window/NoticeBar.cpp" line="33"/>
        <location filename="../app/window/NoticeBar.cpp" line="34"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TORVAppColors</name>
    <message>
        <location filename="../components/ORVAppColors.cpp" line="39"/>
        <source>List index out of bounds (-1)</source>
        <translation>Index de liste hors limites (-1)</translation>
    </message>
</context>
<context>
    <name>TORVCustomEdit</name>
    <message>
        <location filename="../components/ORVEdit.cpp" line="290"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="34"/>
        <source>A value must be entered</source>
        <translation>Une valeur doit être saisie</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="36"/>
        <source>Invalid currency value</source>
        <translation>Montant non valide</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="38"/>
        <location filename="../components/ORVEditParser.cpp" line="54"/>
        <source>Invalid value</source>
        <translation>Valeur non valide</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="40"/>
        <source>Invalid date value</source>
        <translation>Date non valide</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="42"/>
        <source>Invalid height or weight value</source>
        <translation>Taille ou poids non valide</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="44"/>
        <source>Invalid integer value</source>
        <translation>Nombre entier non valide</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="46"/>
        <source>Invalid IP address</source>
        <translation>Adresse IP non valide</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="48"/>
        <source>Invalid numeric value</source>
        <translation>Valeur numérique non valide</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="50"/>
        <source>Invalid phone value</source>
        <translation>Numéro de téléphone non valide</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="52"/>
        <source>Invalid social security number</source>
        <translation>Numéro de sécurité sociale non valide</translation>
    </message>
    <message>
        <location filename="../components/ORVEditParser.cpp" line="56"/>
        <source>Invalid NDC Number</source>
        <translation>Numéro NDC non valide</translation>
    </message>
</context>
<context>
    <name>TORVFormulator</name>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="27"/>
        <source>Too many right parentheses</source>
        <translation>Trop de parenthèses fermantes</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="28"/>
        <source>Too many left parentheses</source>
        <translation>Trop de parenthèses ouvrantes</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="29"/>
        <source>Missing operand</source>
        <translation>Opérande manquant</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="30"/>
        <source>Invalid operand</source>
        <translation>Opérande non valide</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="31"/>
        <source>Result was too large</source>
        <translation>Le résultat est trop grand</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="32"/>
        <source>Division by zero undefined</source>
        <translation>La division par zéro n&apos;est pas définie</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="34"/>
        <source>Operation invalid on real numbers</source>
        <translation>Opération non valide sur des nombres réels</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="84"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre à virgule flottante valide</translation>
    </message>
    <message>
        <location filename="../components/ORVFormulator.cpp" line="358"/>
        <source>Error processing variable </source>
        <translation>Erreur lors du traitement de la variable </translation>
    </message>
</context>
<context>
    <name>TOptionsFile</name>
    <message>
        <location filename="extracted_texts.cpp" line="615"/>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="617"/>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="619"/>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="621"/>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <location filename="extracted_texts.cpp" line="623"/>
        <source>The options file %1 cannot be used (%2); the options are kept in %3 instead</source>
        <translation>Le fichier d&apos;options %1 ne peut pas être utilisé (%2) ; les options sont conservées dans %3 à la place</translation>
    </message>
    <message>
        <location filename="../app/document/OptionsFile.cpp" line="252"/>
        <source>%1 holds sizes larger than the screen (%2); the screen&apos;s size was used instead</source>
        <translation>%1 contient des tailles plus grandes que l&apos;écran (%2) ; la taille de l&apos;écran a été utilisée à la place</translation>
    </message>
</context>
<context>
    <name>TSchemesDialog</name>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="77"/>
        <source>Color Schemes</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="119"/>
        <source>Schemes</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="120"/>
        <source>&amp;Schemes:</source>
        <translation>&amp;Thèmes :</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="124"/>
        <source>In the game&apos;s chat window:</source>
        <translation>Dans la fenêtre de chat du jeu :</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="127"/>
        <source>Show &amp;Current Colors</source>
        <translation>Afficher les couleurs a&amp;ctuelles</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="131"/>
        <source>Shows your file&apos;s colors in the preview while pressed</source>
        <translation>Affiche les couleurs de votre fichier dans l’aperçu tant qu’il est enfoncé</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="142"/>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="147"/>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="150"/>
        <source>&amp;Delete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="235"/>
        <source>None yet: use Schemes › Save Colors as Scheme</source>
        <translation>Aucun pour l’instant : Thèmes › Enregistrer les couleurs comme thème</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="270"/>
        <source>Palettes</source>
        <translation>Palettes</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="271"/>
        <source>Built-in Schemes</source>
        <translation>Thèmes fournis</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="272"/>
        <source>My Schemes</source>
        <translation>Mes thèmes</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="356"/>
        <source>This scheme cannot be shown: %1</source>
        <translation>Ce thème ne peut être affiché : %1</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="359"/>
        <source>Your current colors</source>
        <translation>Vos couleurs actuelles</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="377"/>
        <source>No slot is hard to read</source>
        <translation>Aucun emplacement difficile à lire</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="378"/>
        <source>Hard to read: 1 slot</source>
        <translation>Difficile à lire : 1 emplacement</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="379"/>
        <source>Hard to read: %1 slots</source>
        <translation>Difficile à lire : %1 emplacements</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="381"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="387"/>
        <source>%1: no look-alikes</source>
        <translation>%1 : aucune paire confondue</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="388"/>
        <source>%1: 1 look-alike pair</source>
        <translation>%1 : 1 paire confondue</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="389"/>
        <source>%1: %2 look-alike pairs</source>
        <translation>%1 : %2 paires confondues</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="391"/>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="427"/>
        <source>Rename Scheme</source>
        <translation>Renommer le thème</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="427"/>
        <source>New name of the scheme &quot;%1&quot;:</source>
        <translation>Nouveau nom du thème « %1 » :</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="444"/>
        <source>Delete the scheme &quot;%1&quot;? This cannot be undone.</source>
        <translation>Supprimer le thème « %1 » ? Cette action est irréversible.</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="467"/>
        <source>Save Colors as Scheme</source>
        <translation>Enregistrer les couleurs comme thème</translation>
    </message>
    <message>
        <location filename="../app/window/SchemesDialog.cpp" line="467"/>
        <source>Name of the new scheme:</source>
        <translation>Nom du nouveau thème :</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../app/window/frmAbout.cpp" line="35"/>
        <source>About Palinor</source>
        <translation>À propos de Palinor</translation>
    </message>
    <message>
        <location filename="../app/window/frmAbout.cpp" line="91"/>
        <source>An editor for the chat text colors of the EverQuest client: it lists the colors of [TextColors] in eqclient.ini, previews them and writes them back.</source>
        <translation>Un éditeur des couleurs du texte du chat du client EverQuest : il liste les couleurs de [TextColors] dans eqclient.ini, les prévisualise et les réécrit.</translation>
    </message>
    <message>
        <location filename="../app/window/frmAbout.cpp" line="94"/>
        <source>Released under the MIT license.</source>
        <translation>Publié sous la licence MIT.</translation>
    </message>
</context>
<context>
    <name>TfrmChatBackground</name>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="42"/>
        <source>Chat Window Background</source>
        <translation>Arrière-plan de la fenêtre de chat</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="44"/>
        <source>The marks (⚠ hard to read, look-alike) judge your colors on the game&apos;s chat window: its color, laid at its opacity over the game&apos;s scene.</source>
        <translation>Les marques (⚠ difficile à lire, couleurs confondues) jugent vos couleurs sur la fenêtre de chat du jeu : sa couleur, posée avec son opacité sur la scène du jeu.</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="56"/>
        <source>&amp;Opacity:</source>
        <translation>&amp;Opacité :</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="48"/>
        <source>&amp;Color...</source>
        <translation>&amp;Couleur...</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="65"/>
        <source>Window color:</source>
        <translation>Couleur de la fenêtre :</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="70"/>
        <source>Text is read on:</source>
        <translation>Le texte se lit sur :</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="83"/>
        <source>&amp;Default</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <location filename="../app/window/frmChatBackground.cpp" line="134"/>
        <source>Chat Window Color</source>
        <translation>Couleur de la fenêtre de chat</translation>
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
        <translation>rouge %1, vert %2, bleu %3</translation>
    </message>
</context>
<context>
    <name>TfrmDesc</name>
    <message>
        <location filename="../app/window/frmDesc.cpp" line="100"/>
        <source>Description &amp; Example</source>
        <translation>Description et exemple</translation>
    </message>
    <message>
        <location filename="../app/window/frmDesc.cpp" line="116"/>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <location filename="../app/window/frmDesc.cpp" line="117"/>
        <source>Example text:</source>
        <translation>Texte d&apos;exemple :</translation>
    </message>
    <message>
        <location filename="../app/window/frmDesc.cpp" line="159"/>
        <source>Slot %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <location filename="../app/window/frmDesc.cpp" line="160"/>
        <source>Slot %1 · %2</source>
        <translation>Emplacement %1 · %2</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../app/window/frmMain.cpp" line="58"/>
        <source>&amp;1 Red</source>
        <translation>&amp;1 Rouge</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="59"/>
        <source>&amp;2 Orange</source>
        <translation>&amp;2 Orange</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="60"/>
        <source>&amp;3 Yellow</source>
        <translation>&amp;3 Jaune</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="61"/>
        <source>&amp;4 Green</source>
        <translation>&amp;4 Vert</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="62"/>
        <source>&amp;5 Light Blue</source>
        <translation>&amp;5 Bleu clair</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="63"/>
        <source>&amp;6 Blue</source>
        <translation>&amp;6 Bleu</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="64"/>
        <source>&amp;7 Dark Blue</source>
        <translation>&amp;7 Bleu foncé</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="65"/>
        <source>&amp;8 Violet</source>
        <translation>&amp;8 Violet</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="66"/>
        <source>&amp;9 White</source>
        <translation>&amp;9 Blanc</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="67"/>
        <source>&amp;0 Black/White</source>
        <translation>&amp;0 Noir/Blanc</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="70"/>
        <source>Reposition &amp;Example</source>
        <translation>&amp;Déplacer l&apos;exemple</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="71"/>
        <source>Secure &amp;Example</source>
        <translation>F&amp;ixer l&apos;exemple</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="81"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="82"/>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="83"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="363"/>
        <source>Open your game&apos;s eqclient.ini: File › Open (Ctrl+O)</source>
        <translation>Ouvrez le fichier eqclient.ini de votre jeu : Fichier › Ouvrir (Ctrl+O)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="374"/>
        <source>Back to &amp;Normal</source>
        <translation>Retour à la vision &amp;normale</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="438"/>
        <source>The marks (⚠ hard to read, look-alike) always judge your colors on the game&apos;s chat window.</source>
        <translation>Les marques (⚠ difficile à lire, couleurs confondues) jugent toujours vos couleurs sur la fenêtre de chat du jeu.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="446"/>
        <source>What the preview shows the example line on.</source>
        <translation>L’arrière-plan sur lequel l’aperçu montre la ligne d’exemple.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="447"/>
        <source>The color and opacity of your chat window in the game.</source>
        <translation>La couleur et l’opacité de votre fenêtre de chat dans le jeu.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="448"/>
        <source>Draws the list on the preview&apos;s background; every line keeps the swatch of its color.</source>
        <translation>Dessine la liste sur l’arrière-plan de l’aperçu ; chaque ligne garde l’échantillon de sa couleur.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="450"/>
        <source>Draws the chat view on the game&apos;s chat window; without it, on the preview&apos;s background.</source>
        <translation>Dessine la vue du chat sur la fenêtre de chat du jeu ; sinon, sur l’arrière-plan de l’aperçu.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="462"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="464"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="465"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="467"/>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="468"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="470"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="482"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="485"/>
        <source>Preview background</source>
        <translation>Arrière-plan de l’aperçu</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="486"/>
        <source>&amp;Background</source>
        <translation>&amp;Arrière-plan</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="488"/>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="490"/>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="492"/>
        <source>&amp;Image</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="497"/>
        <source>Load Ima&amp;ge...</source>
        <translation>C&amp;harger une image...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="506"/>
        <source>Select &amp;Color</source>
        <translation>C&amp;hoisir une couleur</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="507"/>
        <source>&amp;Custom...</source>
        <translation>&amp;Personnalisée...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="523"/>
        <source>&amp;Default Color</source>
        <translation>Couleur par dé&amp;faut</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="527"/>
        <source>Default &amp;All Colors</source>
        <translation>&amp;Toutes les couleurs d’une palette</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="528"/>
        <location filename="../app/window/frmMainSchemes.cpp" line="75"/>
        <source>&amp;EQ Nov 15, 2000</source>
        <translation>&amp;EQ 15 nov. 2000</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="529"/>
        <location filename="../app/window/frmMainSchemes.cpp" line="76"/>
        <source>&amp;Tarv&apos;s Picks</source>
        <translation>La &amp;sélection de Tarv</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="533"/>
        <source>Edit &amp;Text...</source>
        <translation>&amp;Modifier le texte...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="546"/>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="547"/>
        <source>Palinor &amp;Guide</source>
        <translation>&amp;Guide de Palinor</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="549"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="779"/>
        <source>Color of slot %1 · %2</source>
        <translation>Couleur de l&apos;emplacement %1 · %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/window/frmMain.cpp" line="781"/>
        <source>Color of %n slots</source>
        <translation>
            <numerusform>Couleur de %n emplacement</numerusform>
            <numerusform>Couleur de %n emplacements</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="881"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../app/window/frmMain.cpp" line="881"/>
        <source>The image file is not compatible.</source>
        <translation>Le fichier image n&apos;est pas compatible.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="46"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="50"/>
        <source>&amp;Chat View</source>
        <translation>Vue du &amp;chat</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="53"/>
        <source>&amp;Game Chat Window</source>
        <translation>&amp;Fenêtre de chat du jeu</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="89"/>
        <source>&amp;List on Preview Background</source>
        <translation>Li&amp;ste sur l’arrière-plan de l’aperçu</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="57"/>
        <source>Color &amp;Vision</source>
        <translation>Vision des co&amp;uleurs</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="63"/>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="83"/>
        <source>Game chat window (judged by the marks ⚠)</source>
        <translation>Fenêtre de chat du jeu (jugée par les marques ⚠)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="85"/>
        <source>C&amp;hat Window Background...</source>
        <translation>A&amp;rrière-plan de la fenêtre de chat...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="98"/>
        <source>Make All &amp;Marked Readable</source>
        <translation>Rendre lisibles toutes les couleurs marq&amp;uées</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="100"/>
        <source>Make Di&amp;stinct</source>
        <translation>Rendre disti&amp;nctes</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="207"/>
        <source>
Contrast %1 in the game&apos;s chat window</source>
        <translation>
Contraste %1 dans la fenêtre de chat du jeu</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="283"/>
        <source>Every color is readable in the game&apos;s chat window.</source>
        <translation>Toutes les couleurs sont lisibles dans la fenêtre de chat du jeu.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="287"/>
        <source>Make 1 color readable in the game&apos;s chat window?</source>
        <translation>Rendre 1 couleur lisible dans la fenêtre de chat du jeu ?</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="288"/>
        <source>Make %1 colors readable in the game&apos;s chat window?</source>
        <translation>Rendre %1 couleurs lisibles dans la fenêtre de chat du jeu ?</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="300"/>
        <source>Choose a color vision under View &gt; Color Vision first: Make Distinct tells apart the slots it mistakes for each other.</source>
        <translation>Choisissez d’abord une vision des couleurs dans Affichage &gt; Vision des couleurs : Rendre distinctes sépare les emplacements qu’elle confond.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="314"/>
        <source>No slot looks like another slot with %1.</source>
        <translation>Aucun emplacement ne ressemble à un autre avec %1.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="97"/>
        <source>Make &amp;Readable</source>
        <translation>Rendre &amp;lisible</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="64"/>
        <source>Red-Green, Red-Blind (&amp;Protanopia)</source>
        <translation>Rouge-vert, aveugle au rouge (&amp;protanopie)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="65"/>
        <source>Red-Green, Green-Blind (&amp;Deuteranopia)</source>
        <translation>Rouge-vert, aveugle au vert (&amp;deutéranopie)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="66"/>
        <source>Blue-Yellow (&amp;Tritanopia)</source>
        <translation>Bleu-jaune (&amp;tritanopie)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="67"/>
        <source>No Color at All (&amp;Achromatopsia)</source>
        <translation>Aucune couleur (&amp;achromatopsie)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="171"/>
        <source>Colors as seen with %1 (%2). Your file&apos;s colors are not changed by this view.</source>
        <translation>Couleurs vues avec une %1 (%2). Cette vue ne change pas les couleurs de votre fichier.</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="201"/>
        <source>Slot %1 · %2</source>
        <translation>Emplacement %1 · %2</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="205"/>
        <source>
Game default (0,0,0): the game&apos;s own color for this channel</source>
        <translation>
Couleur par défaut du jeu (0,0,0) : la couleur propre du jeu pour ce canal</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="209"/>
        <source> – hard to read</source>
        <translation> – difficile à lire</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="212"/>
        <source>
Looks like %1 with %2</source>
        <translation>
Ressemble à %1 en %2</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainChat.cpp" line="216"/>
        <source> (and %1 more)</source>
        <translation> (et %1 autres)</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainEdit.cpp" line="21"/>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainEdit.cpp" line="28"/>
        <source>&amp;Export Colors...</source>
        <translation>E&amp;xporter les couleurs...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainEdit.cpp" line="30"/>
        <source>&amp;Import Colors...</source>
        <translation>&amp;Importer des couleurs...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainEdit.cpp" line="32"/>
        <source>Import Colors into Se&amp;lected Slots...</source>
        <translation>Importer dans les emplacements sé&amp;lectionnés...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainEdit.cpp" line="45"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainEdit.cpp" line="49"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainEdit.cpp" line="52"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainSchemes.cpp" line="59"/>
        <source>&amp;Schemes</source>
        <translation>&amp;Thèmes</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainSchemes.cpp" line="63"/>
        <source>&amp;Browse Schemes...</source>
        <translation>&amp;Parcourir les thèmes...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainSchemes.cpp" line="64"/>
        <source>Save Colors as &amp;Scheme...</source>
        <translation>Enregistrer les couleurs comme t&amp;hème...</translation>
    </message>
    <message>
        <location filename="../app/window/frmMainSchemes.cpp" line="141"/>
        <source>%1 scheme</source>
        <translation>Thème %1</translation>
    </message>
</context>
<context>
    <name>palinor</name>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="215"/>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="224"/>
        <source>%1 is no longer the file that was opened: another file has taken its place. Nothing was written</source>
        <translation>%1 n’est plus le fichier ouvert : un autre fichier a pris sa place. Rien n’a été écrit</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="228"/>
        <source>%1 is no longer the file that was opened: the name now leads to %2. Nothing was written</source>
        <translation>%1 n’est plus le fichier ouvert : le nom mène maintenant à %2. Rien n’a été écrit</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="234"/>
        <source>%1 no longer exists</source>
        <translation>%1 n’existe plus</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="236"/>
        <source>the file is read-only. Make it writable, or save the colors to another file with File › Save As…</source>
        <translation>le fichier est en lecture seule. Rendez-le modifiable, ou enregistrez les couleurs dans un autre fichier avec Fichier › Enregistrer sous…</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="240"/>
        <source>the file is marked unchangeable (%1). Save the colors to another file with File › Save As…</source>
        <translation>le fichier est marqué non modifiable (%1). Enregistrez les couleurs dans un autre fichier avec Fichier › Enregistrer sous…</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="245"/>
        <source>you have no permission to change the file. Ask its owner for write permission, or save the colors to another file with File › Save As…</source>
        <translation>vous n&apos;avez pas le droit de modifier le fichier. Demandez le droit d&apos;écriture à son propriétaire, ou enregistrez les couleurs dans un autre fichier avec Fichier › Enregistrer sous…</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="251"/>
        <source>its folder is marked unchangeable (%1), so no new file can be made there. Save the colors to another folder with File › Save As…</source>
        <translation>son dossier est marqué non modifiable (%1) : aucun nouveau fichier ne peut y être créé. Enregistrez les couleurs dans un autre dossier avec Fichier › Enregistrer sous…</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="256"/>
        <source>you have no permission to make files in its folder. Ask the folder&apos;s owner for write permission, or save the colors to another folder with File › Save As…</source>
        <translation>vous n&apos;avez pas le droit de créer des fichiers dans son dossier. Demandez le droit d&apos;écriture au propriétaire du dossier, ou enregistrez les couleurs dans un autre dossier avec Fichier › Enregistrer sous…</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="261"/>
        <source>the disk it is on is read-only (write-protected, or mounted read-only). Make the disk writable (remount it), or save the colors to another disk with File › Save As…</source>
        <translation>son disque est en lecture seule (protégé en écriture, ou monté en lecture seule). Rendez le disque modifiable (remontez-le), ou enregistrez les couleurs sur un autre disque avec Fichier › Enregistrer sous…</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="267"/>
        <source>it belongs to %1, and saving it would give it to another owner. Ask %1 to save it, or save the colors to another file with File › Save As…</source>
        <translation>il appartient à %1, et l&apos;enregistrer le donnerait à un autre propriétaire. Demandez à %1 de l&apos;enregistrer, ou enregistrez les couleurs dans un autre fichier avec Fichier › Enregistrer sous…</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="273"/>
        <source>the disk is full (or your disk quota is used up). Free some space and save again</source>
        <translation>le disque est plein (ou votre quota est épuisé). Libérez de la place et enregistrez de nouveau</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="277"/>
        <location filename="../platform/ProfileFile.cpp" line="304"/>
        <source>%1. Save the colors to another file with File › Save As…</source>
        <translation>%1. Enregistrez les couleurs dans un autre fichier avec Fichier › Enregistrer sous…</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="289"/>
        <source>the file would pass the size limit set for this program. Raise the limit (ulimit -f) and save again</source>
        <translation>le fichier dépasserait la taille limite fixée pour ce programme. Relevez la limite (ulimit -f) et enregistrez de nouveau</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="293"/>
        <source>the name belongs to a folder or to something else that is not a file. Save the colors under another name with File › Save As…</source>
        <translation>le nom appartient à un dossier ou à autre chose qu&apos;un fichier. Enregistrez les couleurs sous un autre nom avec Fichier › Enregistrer sous…</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="298"/>
        <source>the colors were written, but the system could not confirm that they are safe on the disk (%1), so a power cut may bring back the old file. Save again</source>
        <translation>les couleurs ont été écrites, mais le système n&apos;a pas pu confirmer qu&apos;elles sont sûres sur le disque (%1) : une coupure de courant peut ramener l&apos;ancien fichier. Enregistrez de nouveau</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="981"/>
        <source>the file could not be read as a settings file, so it is not written over</source>
        <translation>le fichier n&apos;a pas pu être lu comme fichier de réglages : il n&apos;est donc pas écrasé</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="282"/>
        <source>the file would be larger than %1 MB</source>
        <translation>le fichier dépasserait %1 Mo</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="285"/>
        <source>another program has it open (is the game running?). Close that program and save again</source>
        <translation>un autre programme l’a ouvert (le jeu est-il lancé ?). Fermez ce programme et enregistrez à nouveau</translation>
    </message>
    <message>
        <location filename="../platform/ProfileFile.cpp" line="975"/>
        <source>the file is larger than %1 MB</source>
        <translation>le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <location filename="../dialogs/MessageBoxes.cpp" line="56"/>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <location filename="../dialogs/QtModalHost.cpp" line="54"/>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location filename="../dialogs/QtModalHost.cpp" line="55"/>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <location filename="../dialogs/QtModalHost.cpp" line="56"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../dialogs/QtModalHost.cpp" line="57"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
