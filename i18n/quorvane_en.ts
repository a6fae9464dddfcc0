<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Quorvane</name>
    <message>
        <source>long° E (+) O (-)</source>
        <translation>long° E (+) W (-)</translation>
    </message>
    <message>
        <source>longitudine in gradi, est positiva, ovest negativa</source>
        <translation>longitude in degrees, east positive, west negative</translation>
    </message>
    <message>
        <source>fuso  E (+) O (-)</source>
        <translation>zone  E (+) W (-)</translation>
    </message>
    <message>
        <source>fuso orario in ore, est positivo, ovest negativo</source>
        <translation>time zone in hours, east positive, west negative</translation>
    </message>
    <message>
        <source>Ora Sol / Ora Leg</source>
        <translation>Standard / Summer</translation>
    </message>
    <message>
        <source>ora solare o legale</source>
        <translation>standard or summer time</translation>
    </message>
    <message>
        <source>passa dall&apos;ora solare all&apos;ora legale e viceversa</source>
        <translation>switches between standard time and summer time</translation>
    </message>
    <message>
        <source>traccia dal %1 al %2</source>
        <translation>track from %1 to %2</translation>
    </message>
    <message>
        <source>fuso %1</source>
        <translation>zone %1</translation>
    </message>
    <message>
        <source>longitudine %1°</source>
        <translation>longitude %1°</translation>
    </message>
    <message>
        <source>ora</source>
        <translation>time</translation>
    </message>
    <message>
        <source>lettura del quadrante</source>
        <translation>dial reading</translation>
    </message>
    <message>
        <source>angolo orario</source>
        <translation>hour angle</translation>
    </message>
    <message>
        <source>e altre %1 righe</source>
        <translation>and %1 more rows</translation>
    </message>
    <message>
        <source>avvisi</source>
        <translation>warnings</translation>
    </message>
    <message>
        <source>nessun avviso</source>
        <translation>no warnings</translation>
    </message>
    <message>
        <source>Ora Solare</source>
        <translation>Standard time</translation>
    </message>
    <message>
        <source>base dell&apos;ora</source>
        <translation>time base</translation>
    </message>
    <message>
        <source>anno</source>
        <translation>year</translation>
    </message>
    <message>
        <source>mese</source>
        <translation>month</translation>
    </message>
    <message>
        <source>5 grn  5</source>
        <translation>5 days 5</translation>
    </message>
    <message>
        <source>giorno</source>
        <translation>day</translation>
    </message>
    <message>
        <source>ore</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>minuti</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>secondi</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>adesso</source>
        <translation>now</translation>
    </message>
    <message>
        <source>data e ora dall&apos;orologio del sistema</source>
        <translation>date and time from the system clock</translation>
    </message>
    <message>
        <source>imposta</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>svuota la data e l&apos;ora</source>
        <translation>empties the date and time</translation>
    </message>
    <message>
        <source>calcola</source>
        <translation>compute</translation>
    </message>
    <message>
        <source>calcola e disegna la posizione della stella Polare</source>
        <translation>computes and plots the place of Polaris</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>QUIT</translation>
    </message>
    <message>
        <source>esci</source>
        <translation>quit</translation>
    </message>
    <message>
        <source>chiude il programma</source>
        <translation>closes the program</translation>
    </message>
    <message>
        <source>Transito al Meridiano Superiore</source>
        <translation>Upper meridian transit</translation>
    </message>
    <message>
        <source>Polo Nord Vero</source>
        <translation>True North Pole</translation>
    </message>
    <message>
        <source>Transito al Meridiano Inferiore</source>
        <translation>Lower meridian transit</translation>
    </message>
    <message>
        <source>Visione Radrizzata (Sopra-Sopra , Destra-Destra)</source>
        <translation>Upright view (top up, right right)</translation>
    </message>
    <message>
        <source>Visione Semi-Radrizzata (Sopra-Sopra , Destra-Sinistra)</source>
        <translation>Mirrored view (top up, right left)</translation>
    </message>
    <message>
        <source>Visione Rovesciata (Sopra-Sotto , Destra-Sinistra)</source>
        <translation>Inverted view (top down, right left)</translation>
    </message>
    <message>
        <source>A. R.   stella Polare</source>
        <translation>R.A.   Polaris</translation>
    </message>
    <message>
        <source>ascensione retta, ore minuti secondi</source>
        <translation>right ascension, hours minutes seconds</translation>
    </message>
    <message>
        <source>ascensione retta, gradi</source>
        <translation>right ascension, degrees</translation>
    </message>
    <message>
        <source>Distanza dal Polo</source>
        <translation>Polar distance</translation>
    </message>
    <message>
        <source>distanza dal polo, gradi primi secondi</source>
        <translation>polar distance, degrees arcminutes arcseconds</translation>
    </message>
    <message>
        <source>distanza dal polo, gradi</source>
        <translation>polar distance, degrees</translation>
    </message>
    <message>
        <source>Decl.   stella Polare</source>
        <translation>Dec.   Polaris</translation>
    </message>
    <message>
        <source>declinazione, gradi primi secondi</source>
        <translation>declination, degrees arcminutes arcseconds</translation>
    </message>
    <message>
        <source>declinazione, gradi</source>
        <translation>declination, degrees</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>logo</translation>
    </message>
    <message>
        <source>un reticolo polare con la stella Polare sul suo anello</source>
        <translation>a polar-scope reticle with Polaris on its ring</translation>
    </message>
    <message>
        <source>Circolo astrofili &quot;La Stella Fissa&quot;: serate al telescopio ogni primo venerdì del mese, con il cielo sereno. Portate una torcia rossa.</source>
        <translation>Astronomy club &quot;La Stella Fissa&quot;: telescope evenings on the first Friday of every month, skies permitting. Bring a red torch.</translation>
    </message>
    <message>
        <source>esito del salvataggio delle preferenze</source>
        <translation>outcome of saving the preferences</translation>
    </message>
    <message>
        <source>Luogo apparente di data (IAU 2006/2000A)</source>
        <translation>Apparent place of date (IAU 2006/2000A)</translation>
    </message>
    <message>
        <source>Polare sotto l&apos;orizzonte: nessuna stella</source>
        <translation>Polaris below the horizon: no star</translation>
    </message>
    <message>
        <source>Ora Legale</source>
        <translation>Summer time</translation>
    </message>
    <message>
        <source>Luogo apparente: solo per gli anni dal %1 al %2</source>
        <translation>Apparent place: only for the years %1 to %2</translation>
    </message>
    <message>
        <source>longitudine di %1 (dal fuso)</source>
        <translation>longitude of %1 (from the zone)</translation>
    </message>
    <message>
        <source>Cerca una città</source>
        <translation>Find a city</translation>
    </message>
    <message>
        <source>Scrivi il nome di una città, scegline una dall&apos;elenco; Esc chiude</source>
        <translation>Type a city&apos;s name and choose one from the list; Escape closes</translation>
    </message>
    <message>
        <source>%1 (dalla città)</source>
        <translation>%1 (from the city)</translation>
    </message>
    <message>
        <source>σ Ottante</source>
        <translation>σ Octantis</translation>
    </message>
    <message>
        <source>Polare</source>
        <translation>Polaris</translation>
    </message>
    <message>
        <source>%1: nessuna latitudine nota, il nord</source>
        <translation>%1: no latitude known, the north</translation>
    </message>
    <message>
        <source>%1: %2 è a sud dell&apos;equatore</source>
        <translation>%1: %2 is south of the equator</translation>
    </message>
    <message>
        <source>%1: %2 è a nord dell&apos;equatore</source>
        <translation>%1: %2 is north of the equator</translation>
    </message>
    <message>
        <source>%1: latitudine %2°, a sud dell&apos;equatore</source>
        <translation>%1: latitude %2°, south of the equator</translation>
    </message>
    <message>
        <source>%1: latitudine %2°, a nord dell&apos;equatore</source>
        <translation>%1: latitude %2°, north of the equator</translation>
    </message>
    <message>
        <source>Polo rifratto a latitudine %1°: luogo osservato</source>
        <translation>Refracted pole at latitude %1°: observed place</translation>
    </message>
    <message>
        <source>visione semi-radrizzata</source>
        <translation>mirrored view</translation>
    </message>
    <message>
        <source>visione rovesciata</source>
        <translation>inverted view</translation>
    </message>
    <message>
        <source>visione radrizzata</source>
        <translation>upright view</translation>
    </message>
    <message>
        <source>reticolo polare senza la stella</source>
        <translation>polar reticle without the star</translation>
    </message>
    <message>
        <source>stella Polare alle %1 del reticolo, %2</source>
        <translation>Polaris at %1 on the reticle, %2</translation>
    </message>
    <message>
        <source>stella Polare alle %1 · angolo orario %2</source>
        <translation>Polaris at %1 · hour angle %2</translation>
    </message>
    <message>
        <source>%1, avanti di %2</source>
        <translation>%1, forward %2</translation>
    </message>
    <message>
        <source>%1, indietro di %2</source>
        <translation>%1, back %2</translation>
    </message>
    <message>
        <source>%1, corsa in avanti</source>
        <translation>%1, run forward</translation>
    </message>
    <message>
        <source>%1, corsa all&apos;indietro</source>
        <translation>%1, run backward</translation>
    </message>
    <message>
        <source>la longitudine</source>
        <translation>the longitude</translation>
    </message>
    <message>
        <source>il fuso</source>
        <translation>the zone</translation>
    </message>
    <message>
        <source>cartella %1 non creata: %2</source>
        <translation>folder %1 not made: %2</translation>
    </message>
    <message>
        <source>preferenze non salvate: %1</source>
        <translation>preferences not saved: %1</translation>
    </message>
    <message>
        <source>nessuna cartella per le preferenze (HOME non è impostata)</source>
        <translation>no folder for the preferences (HOME is not set)</translation>
    </message>
    <message>
        <source>%1 %2 non è un valore ammesso</source>
        <translation>%1 %2 is not an allowed value</translation>
    </message>
    <message>
        <source>preferenze salvate in %1</source>
        <translation>preferences saved in %1</translation>
    </message>
    <message>
        <source>avvisi su ora e luogo</source>
        <translation>warnings on time and place</translation>
    </message>
    <message>
        <source>Polo Sud Vero</source>
        <translation>True South Pole</translation>
    </message>
    <message>
        <source>A. R.   sigma Ottante</source>
        <translation>R.A.   sigma Octantis</translation>
    </message>
    <message>
        <source>Decl.   sigma Ottante</source>
        <translation>Dec.   sigma Octantis</translation>
    </message>
    <message>
        <source>calcola e disegna la posizione di sigma Ottante</source>
        <translation>computes and plots the place of sigma Octantis</translation>
    </message>
    <message>
        <source>sigma Ottante sotto l&apos;orizzonte: nessuna stella</source>
        <translation>sigma Octantis below the horizon: no star</translation>
    </message>
    <message>
        <source>sigma Ottante alle %1 del reticolo, %2</source>
        <translation>sigma Octantis at %1 on the reticle, %2</translation>
    </message>
    <message>
        <source>sigma Ottante alle %1 · angolo orario %2</source>
        <translation>sigma Octantis at %1 · hour angle %2</translation>
    </message>
    <message>
        <source>in tempo reale</source>
        <translation>live</translation>
    </message>
    <message>
        <source>permesso negato</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>file system di sola lettura</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>spazio esaurito</source>
        <translation>no space left</translation>
    </message>
    <message>
        <source>non esiste</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>una parte del percorso non è una cartella</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>è una cartella</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>nome troppo lungo</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>troppi collegamenti simbolici</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>errore di lettura o scrittura del disco</source>
        <translation>the disk failed to read or write</translation>
    </message>
    <message>
        <source>errore di sistema %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>%1 non si legge: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 non si legge come file di preferenze</source>
        <translation>%1 does not read as a preferences file</translation>
    </message>
    <message>
        <source>%1 non si scrive: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>%1 non si scrive</source>
        <translation>%1 cannot be written</translation>
    </message>
    <message>
        <source>GPS: gpsd non risponde</source>
        <translation>GPS: gpsd is not answering</translation>
    </message>
    <message>
        <source>GPS: nessun fix valido da gpsd</source>
        <translation>GPS: gpsd gave no usable fix</translation>
    </message>
    <message>
        <source>GPS: nessun fix entro %1 s</source>
        <translation>GPS: no fix within %1 s</translation>
    </message>
    <message>
        <source>%1,%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>l&apos;ora legale</source>
        <translation>summer time</translation>
    </message>
    <message>
        <source>l&apos;ora solare</source>
        <translation>standard time</translation>
    </message>
    <message>
        <source>%1 con l&apos;ora legale</source>
        <translation>%1 with summer time</translation>
    </message>
    <message>
        <source>%1 spostata di %2</source>
        <translation>%1 %2 off</translation>
    </message>
    <message>
        <source>%1 h di scarto: la stella cade entro %2 dal suo posto</source>
        <translation>%1 h off: the star lands within %2 of its place</translation>
    </message>
    <message>
        <source>%1 con l&apos;ora legale (%2)</source>
        <translation>%1 with summer time (%2)</translation>
    </message>
    <message>
        <source>il fuso è %1, ma l&apos;orologio segna l&apos;ora di %2 (%3): %4</source>
        <translation>the zone is %1, but the clock shows %2 time (%3): %4</translation>
    </message>
    <message>
        <source>è impostata %1, ma %2 ha allora %3 (%4): %5</source>
        <translation>%1 is set, but %2 keeps %3 then (%4): %5</translation>
    </message>
    <message>
        <source>la longitudine %1° dista %2° dal meridiano del fuso %3 (%4°): un segno è sbagliato? L&apos;est è positivo; se lo è quello della longitudine, %5 è spostata di %6</source>
        <translation>the longitude %1° is %2° from the meridian of zone %3 (%4°): is a sign wrong? East is positive; if the longitude&apos;s is, %5 is %6 off</translation>
    </message>
    <message>
        <source>la longitudine %1° dista %2° a est da %3 (%4°), più di ogni città con l&apos;ora di %5 (%6°): l&apos;est è positivo; per un osservatore a %3, %7</source>
        <translation>the longitude %1° is %2° east of %3 (%4°), farther than any city on %5 time (%6°): east is positive; for an observer in %3, %7</translation>
    </message>
    <message>
        <source>la longitudine %1° dista %2° a ovest da %3 (%4°), più di ogni città con l&apos;ora di %5 (%6°): l&apos;est è positivo; per un osservatore a %3, %7</source>
        <translation>the longitude %1° is %2° west of %3 (%4°), farther than any city on %5 time (%6°): east is positive; for an observer in %3, %7</translation>
    </message>
    <message>
        <source>%1 sta a %2° sull&apos;orizzonte: la rifrazione di ERFA, che non cresce sotto %3°, la alza di %4′, l&apos;aria secondo la formula di Saemundsson di %5′; a latitudine %6° ne resta %7</source>
        <translation>%1 stands %2° above the horizon: ERFA&apos;s refraction, which stops growing below %3°, lifts it %4′, the air by Saemundsson&apos;s formula %5′; at latitude %6° that puts %7</translation>
    </message>
    <message>
        <source>l&apos;orologio di %1 passa da %2 a %3 il %4 (%5 UT), entro la serie: un&apos;impostazione mantenuta oltre lascia %6</source>
        <translation>%1&apos;s clock changes from %2 to %3 at %4 (%5 UT), within the series: a setting kept across it puts %6</translation>
    </message>
    <message>
        <source>l&apos;orologio di %1 passa da %2 a %3 il %4 (%5 UT), entro le prossime %6 ore: un&apos;impostazione mantenuta oltre lascia %7</source>
        <translation>%1&apos;s clock changes from %2 to %3 at %4 (%5 UT), within the next %6 hours: a setting kept across it puts %7</translation>
    </message>
    <message>
        <source>l&apos;orologio di sistema non è sincronizzato: ogni minuto di errore sposta %1 di %2</source>
        <translation>the system clock is not synchronised: each minute it is off puts %1 %2 off</translation>
    </message>
    <message>
        <source>%1 (%2 giorni)</source>
        <translation>%1 (%2 days)</translation>
    </message>
    <message>
        <source>l&apos;ora del GPS differisce da quella dell&apos;orologio di sistema di %1: %2</source>
        <translation>the GPS time differs from the system clock by %1: %2</translation>
    </message>
    <message>
        <source>i secondi intercalari sono noti fino al %1 (leap-seconds.list di tzdata)</source>
        <translation>the leap seconds are known up to %1 (tzdata&apos;s leap-seconds.list)</translation>
    </message>
    <message>
        <source>i secondi intercalari non sono noti per un anno così avanzato (tabella di ERFA)</source>
        <translation>the leap seconds are known for no year this late (ERFA&apos;s table)</translation>
    </message>
    <message>
        <source>%1: TAI - UTC è preso pari a %2 s, l&apos;ultimo valore noto (TT = UTC + %7 s), e UT1 pari a UTC; un secondo intercalare annunciato dopo sposterebbe TT di 1 s, e %3 di meno di %4, e UT1 che si scosti di %5 s da UTC sposta %3 di %6</source>
        <translation>%1: TAI - UTC is taken as %2 s, its last known value (TT = UTC + %7 s), and UT1 as UTC; a leap second announced since would put TT 1 s off, which moves %3 less than %4, and UT1 drifting %5 s from UTC moves it %6</translation>
    </message>
    <message>
        <source>%1 si sta salvando da un altro programma: riprova</source>
        <translation>%1 is being saved by another program: try again</translation>
    </message>
    <message>
        <source>%1 non si può bloccare: %2</source>
        <translation>%1 cannot be locked: %2</translation>
    </message>
    <message>
        <source>ha altri collegamenti fisici, che un file nuovo separerebbe</source>
        <translation>it has other hard links, which a new file would split</translation>
    </message>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Polare a %1: tra i cerchi %2 e %3, al %4 %</source>
        <translation>Polaris at %1: between the circles %2 and %3, %4 per cent of the way</translation>
    </message>
    <message>
        <source>sigma Ottante a %1: tra i cerchi %2 e %3, al %4 %</source>
        <translation>sigma Octantis at %1: between the circles %2 and %3, %4 per cent of the way</translation>
    </message>
    <message>
        <source>Polare a %1: fuori dal cerchio %2</source>
        <translation>Polaris at %1: outside the circle %2</translation>
    </message>
    <message>
        <source>Polare a %1: dentro il cerchio %2</source>
        <translation>Polaris at %1: inside the circle %2</translation>
    </message>
    <message>
        <source>sigma Ottante a %1: fuori dal cerchio %2</source>
        <translation>sigma Octantis at %1: outside the circle %2</translation>
    </message>
    <message>
        <source>sigma Ottante a %1: dentro il cerchio %2</source>
        <translation>sigma Octantis at %1: inside the circle %2</translation>
    </message>
    <message>
        <source>Polare a %1 alle %2</source>
        <translation>Polaris at %1, at %2</translation>
    </message>
    <message>
        <source>sigma Ottante a %1 alle %2</source>
        <translation>sigma Octantis at %1, at %2</translation>
    </message>
    <message>
        <source>; %1 a %2 alle %3</source>
        <translation>; %1 at %2, at %3</translation>
    </message>
    <message>
        <source>Nessuna traccia: crepuscolo civile tutta la notte</source>
        <translation>No track: civil twilight all night</translation>
    </message>
    <message>
        <source>Nessuna traccia: nessuna latitudine nota</source>
        <translation>No track: no latitude known</translation>
    </message>
    <message>
        <source>Nessuna traccia: anno fuori dal 1800-2200</source>
        <translation>No track: year outside 1800-2200</translation>
    </message>
    <message>
        <source>Traccia di stanotte: dalle %1 alle %2</source>
        <translation>Tonight&apos;s track: from %1 to %2</translation>
    </message>
    <message>
        <source>Notte polare: traccia di 24 ore dalle %1</source>
        <translation>Polar night: a 24-hour track from %1</translation>
    </message>
</context>
</TS>
