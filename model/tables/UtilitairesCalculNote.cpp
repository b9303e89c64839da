#include "model/tables/UtilitairesCalculNote.h"

#include "platform/rtl/Conversions.h"
#include "platform/rtl/Format.h"

#include <algorithm>
#include <cmath>

namespace vsm::UtilitairesCalculNote {

namespace {

constexpr uint32_t MasqueCentiemes = 0xFF;
// Largest canonical whole parts: 8 bits, 7 bits with a sign, 24 bits.
constexpr uint64_t EntierMaxNote = 0xFF;
constexpr uint64_t EntierMaxNoteSignee = 0x7F;
constexpr uint64_t EntierMaxNoteLongue = 0xFFFFFF;

template <class T>
T Ajouter(T A, T B) {
    T h = T((A & MasqueCentiemes) + (B & MasqueCentiemes));
    if (h >= 100)
        h = T(h + 156); // h - 100, plus one whole unit of 256
    return T(h + (A & ~T(MasqueCentiemes)) + (B & ~T(MasqueCentiemes)));
}

template <class T>
T Ecart(T A, T B) {
    const T x = std::max(A, B);
    const T y = std::min(A, B);
    T d = T((x & ~T(MasqueCentiemes)) - (y & ~T(MasqueCentiemes)));
    T hx = T(x & MasqueCentiemes);
    const T hy = T(y & MasqueCentiemes);
    if (hy > hx) {
        hx = T(hx + 100);
        d = T(d - 256);
    }
    return T(d + hx - hy);
}

// Whole part and hundredths to a code, the hundredths carried past 99.
uint64_t Coder(uint64_t AEntier, uint64_t ACentiemes) {
    AEntier += ACentiemes / 100;
    ACentiemes %= 100;
    return AEntier * 256 + ACentiemes;
}

// A real at or above 0 to a code whose whole part is at most AEntierMax:
// hundredths truncated, the added 0.01 absorbing the error of the binary
// fraction (12.35 stays 12.35); beyond the coding, its largest value.
uint64_t ReelPositifEnCode(double AValeur, uint64_t AEntierMax) {
    if (!(AValeur > 0))
        return 0;
    const double entier = std::trunc(AValeur);
    if (entier > double(AEntierMax))
        return AEntierMax * 256 + 99;
    const auto centiemes = uint64_t(std::trunc((AValeur - entier) * 100 + 0.01));
    const uint64_t code = Coder(uint64_t(entier), centiemes);
    return std::min(code, AEntierMax * 256 + 99);
}

// Quotient rounded toward minus infinity.
int64_t DivPlancher(int64_t A, int64_t B) {
    int64_t q = A / B;
    if (A % B != 0 && (A < 0) != (B < 0))
        --q;
    return q;
}

// Reads the signed value of the code, rounds it with AArrondi and writes it back.
template <class F>
void Arrondir(uint16_t& ANote, F AArrondi) {
    if (!EstNoteNumerique(ANote))
        return;
    ANote = ReelEnNoteSignee(AArrondi(NoteSigneeEnReel(ANote)));
}

// Rounds up to a multiple of APas hundredths. The added APas - 0.1 keeps exact
// multiples as they are; the quotient is taken toward minus infinity so that
// negative values go up too (-3.2 up to the half point is -3.0).
double ArrondirAuPasSuperieur(double x, int64_t APas) {
    const auto centiemes = int64_t(std::floor(x * 100 + double(APas) - 0.1));
    return double(DivPlancher(centiemes, APas) * APas) / 100;
}

// To the nearest multiple of 1 / AParPoint; an exact half goes up.
double ArrondirAuPlusProche(double x, double AParPoint) { return std::nearbyint(x * AParPoint + 0.0001) / AParPoint; }

// Entries that can be read in every array (the counters are not trusted to
// match arrays that were resized or released by hand).
int32_t NombreEntrees(const TypeTableauDeNotes& T) {
    int32_t n = T.NombreTotalNotes;
    for (int32_t longueur : {T.FTableNotes.Length(), T.FTableCoefficients.Length(), T.FTableBaremes.Length(),
                             T.FTableFacultatifsBonus.Length(), T.FTableFacultatifsNotes.Length()})
        n = std::min(n, longueur);
    return n;
}

int32_t IndiceExtreme(const TypeTableauDeNotes& T, bool ALaPlusHaute) {
    const bool surBareme = T.NombreNotesSurBaremeAutreQue20 > 0;
    uint16_t mesureRetenue = ALaPlusHaute ? 0 : 0xFFFF;
    uint16_t coefficientRetenu = 0;
    int32_t resultat = -1;
    const int32_t n = NombreEntrees(T);
    for (int32_t i = 1; i <= n; ++i) {
        const uint16_t note = T.GetNote(i);
        if (!EstNoteNumerique(note) || T.EstCompteeEnBonus(i))
            continue;
        const uint16_t mesure = surBareme ? uint16_t(DiviserNotes(note, T.GetBareme(i))) : note;
        const uint16_t coefficient = T.GetCoefficient(i);
        const bool meilleure = ALaPlusHaute ? mesure > mesureRetenue : mesure < mesureRetenue;
        if (meilleure || (mesure == mesureRetenue && coefficient > coefficientRetenu)) {
            mesureRetenue = mesure;
            coefficientRetenu = coefficient;
            resultat = i;
        }
    }
    return resultat;
}

int32_t Rang(uint16_t ANote, uint16_t ABareme, const TypeTableauDeNotes& T, bool AInverse) {
    if (!EstNoteNumerique(ANote))
        return 0;
    const bool surBareme = T.NombreNotesSurBaremeAutreQue20 > 0;
    const uint32_t reference = surBareme ? DiviserNotes(ANote, ABareme) : ANote;
    int32_t devant = 0;
    const int32_t n = NombreEntrees(T);
    for (int32_t i = 1; i <= n; ++i) {
        const uint16_t note = T.GetNote(i);
        if (!EstNoteNumerique(note))
            continue;
        const uint32_t mesure = surBareme ? DiviserNotes(note, T.GetBareme(i)) : note;
        if (AInverse ? mesure < reference : mesure > reference)
            ++devant;
    }
    return devant + 1;
}

void Ponderer(TypeTableauDeNotes& T, int32_t AIndice, uint16_t AFacteur) {
    if (AIndice < 1)
        return;
    T.SetCoefficient(AIndice, uint16_t(MultiplierNotes(T.GetCoefficient(AIndice), AFacteur)));
}

} // namespace

// ---------------------------------------------------------------- codes

bool EstNoteNumerique(uint16_t ANote) { return ANote < NoteNonRendu; }

bool EstNoteRenseignee(uint16_t ANote) { return ANote != NotePasDeNote && ANote != NotePasDeMoyenne; }

void ComposerNote(uint8_t AEntier, uint16_t ACentiemes, uint16_t& ANote) {
    ANote = uint16_t(ACentiemes + uint32_t(AEntier) * 256);
}

void DecomposerNote(uint16_t ANote, uint16_t& AEntier, uint16_t& ACentiemes) {
    AEntier = PartieEntiere(ANote);
    ACentiemes = Centiemes(ANote);
}

uint16_t PartieEntiere(uint16_t ANote) { return uint16_t(ANote >> 8); }

uint16_t Centiemes(uint16_t ANote) { return uint16_t(ANote & MasqueCentiemes); }

uint16_t MarquerNegative(uint16_t ANote) { return uint16_t(ANote | BitNegatif); }

uint16_t SansSigne(uint16_t ANote) { return uint16_t(ANote & ~BitNegatif); }

int8_t SigneNote(uint16_t ANote) {
    if (!EstNoteNumerique(ANote))
        return 0;
    return (ANote & BitNegatif) ? -1 : 1;
}

uint16_t AjouterNotes(uint16_t A, uint16_t B) { return Ajouter<uint16_t>(A, B); }

uint16_t EcartNotes(uint16_t A, uint16_t B) { return Ecart<uint16_t>(A, B); }

void ComposerNoteLongue(uint32_t AEntier, uint32_t ACentiemes, uint32_t& ANote) { ANote = ACentiemes + AEntier * 256; }

uint32_t PartieEntiereLongue(uint32_t ANote) { return ANote >> 8; }

uint32_t CentiemesLongue(uint32_t ANote) { return ANote & MasqueCentiemes; }

uint32_t AjouterNotesLongues(uint32_t A, uint32_t B) { return Ajouter<uint32_t>(A, B); }

uint32_t EcartNotesLongues(uint32_t A, uint32_t B) { return Ecart<uint32_t>(A, B); }

// ---------------------------------------------------------------- products, quotients

uint32_t MultiplierNoteLongueParEntier(uint32_t ANote, uint32_t AFacteur) {
    const uint64_t entier = uint64_t(PartieEntiereLongue(ANote)) * AFacteur;
    const uint64_t centiemes = uint64_t(CentiemesLongue(ANote)) * AFacteur;
    return uint32_t(Coder(entier, centiemes));
}

uint32_t MultiplierNoteLongueParCoefficient(uint32_t ANote, uint16_t ACoefficient) {
    const uint64_t entierCoef = PartieEntiere(ACoefficient);
    const uint64_t centiemesCoef = Centiemes(ACoefficient);
    // The share of the coefficient's hundredths, in hundredths of a point; the
    // ten-thousandths are dropped.
    const uint64_t p =
        uint64_t(PartieEntiereLongue(ANote)) * centiemesCoef + (uint64_t(CentiemesLongue(ANote)) * centiemesCoef) / 100;
    const auto partCentiemes = uint32_t(Coder(p / 100, p % 100));
    const uint32_t partEntiere = MultiplierNoteLongueParEntier(ANote, uint32_t(entierCoef));
    return AjouterNotesLongues(partCentiemes, partEntiere);
}

uint32_t DiviserNoteLongueParEntier(uint32_t ANote, uint16_t ADiviseur) {
    if (ADiviseur == 0)
        return NoteLonguePasDeMoyenne;
    if (ADiviseur == 1)
        return ANote;
    const uint64_t entier = PartieEntiereLongue(ANote);
    const uint64_t reste = entier % ADiviseur;
    const uint64_t centiemes = (CentiemesLongue(ANote) + reste * 100 + ADiviseur / 2) / ADiviseur;
    // 1.99 / 2 rounds to 100 hundredths: that is 1.00.
    return uint32_t(Coder(entier / ADiviseur, centiemes));
}

uint32_t DiviserNotes(uint32_t A, uint32_t B) {
    if (B == 0)
        return NoteLonguePasDeMoyenne;
    const uint64_t a = uint64_t(PartieEntiereLongue(A)) * 100 + CentiemesLongue(A);
    const uint64_t b = uint64_t(PartieEntiereLongue(B)) * 100 + CentiemesLongue(B);
    const uint64_t centiemes = ((a % b) * 100 + b / 2) / b;
    return uint32_t(Coder(a / b, centiemes));
}

uint32_t MultiplierNotes(uint16_t A, uint16_t B) { return ReelEnNoteLongue(NoteEnReel(A) * NoteEnReel(B)); }

// ---------------------------------------------------------------- reals

double NoteEnReel(uint16_t ANote) { return PartieEntiere(ANote) + Centiemes(ANote) / 100.0; }

double NoteLongueEnReel(uint32_t ANote) { return PartieEntiereLongue(ANote) + CentiemesLongue(ANote) / 100.0; }

double NoteSigneeEnReel(uint16_t ANote) { return SigneNote(ANote) * NoteEnReel(SansSigne(ANote)); }

uint16_t ReelEnNote(double AValeur) {
    if (std::isnan(AValeur))
        return NotePasDeMoyenne;
    return uint16_t(ReelPositifEnCode(AValeur, EntierMaxNote));
}

uint32_t ReelEnNoteLongue(double AValeur) {
    if (std::isnan(AValeur))
        return NoteLonguePasDeMoyenne;
    return uint32_t(ReelPositifEnCode(AValeur, EntierMaxNoteLongue));
}

uint16_t ReelEnNoteSignee(double AValeur) {
    if (std::isnan(AValeur))
        return NotePasDeMoyenne;
    const auto magnitude = uint16_t(ReelPositifEnCode(std::fabs(AValeur), EntierMaxNoteSignee));
    return AValeur < 0 && magnitude != 0 ? MarquerNegative(magnitude) : magnitude;
}

// ---------------------------------------------------------------- texts

void FormaterNote(uint16_t ANote, bool ADeuxChiffres, QString& ATexte, const TFormatSettings& ASettings) {
    if (!EstNoteRenseignee(ANote)) {
        ATexte.clear();
        return;
    }
    ATexte =
        FormatFloat(ADeuxChiffres ? QStringLiteral("00.00") : QStringLiteral("0.00"), NoteEnReel(ANote), ASettings);
}

void FormaterNote(uint16_t ANote, bool ADeuxChiffres, QString& ATexte) {
    FormaterNote(ANote, ADeuxChiffres, ATexte, FormatSettings());
}

void FormaterNoteEntiere(uint16_t ANote, bool AAvecDecimales, QString& ATexte, const TFormatSettings& ASettings) {
    if (!EstNoteRenseignee(ANote)) {
        ATexte.clear();
        return;
    }
    ATexte = FormatFloat(AAvecDecimales ? QStringLiteral("0.00") : QStringLiteral("0"), NoteEnReel(ANote), ASettings);
}

void FormaterNoteEntiere(uint16_t ANote, bool AAvecDecimales, QString& ATexte) {
    FormaterNoteEntiere(ANote, AAvecDecimales, ATexte, FormatSettings());
}

uint16_t TexteEnNote(const QString& ATexte, const TFormatSettings& ASettings) {
    if (ATexte.isEmpty())
        return NotePasDeMoyenne;
    double valeur = 0;
    if (!TryStrToFloat(ATexte, valeur, ASettings))
        return NotePasDeMoyenne;
    // A typed value the code cannot hold is refused, not wrapped or clipped.
    if (!(valeur >= 0) || valeur >= double(EntierMaxNote + 1))
        return NotePasDeMoyenne;
    return ReelEnNote(valeur);
}

uint16_t TexteEnNote(const QString& ATexte) { return TexteEnNote(ATexte, FormatSettings()); }

// ---------------------------------------------------------------- rounding

void ArrondirDixiemePointSuperieur(uint16_t& ANote) {
    Arrondir(ANote, [](double x) { return ArrondirAuPasSuperieur(x, 10); });
}

void ArrondirDemiPointSuperieur(uint16_t& ANote) {
    Arrondir(ANote, [](double x) { return ArrondirAuPasSuperieur(x, 50); });
}

void ArrondirPointSuperieur(uint16_t& ANote) {
    Arrondir(ANote, [](double x) { return ArrondirAuPasSuperieur(x, 100); });
}

void ArrondirDemiPointLePlusProche(uint16_t& ANote) {
    Arrondir(ANote, [](double x) { return ArrondirAuPlusProche(x, 2); });
}

void ArrondirPointLePlusProche(uint16_t& ANote) {
    Arrondir(ANote, [](double x) { return ArrondirAuPlusProche(x, 1); });
}

void ArrondirDixiemePointLePlusProche(uint16_t& ANote) {
    Arrondir(ANote, [](double x) { return ArrondirAuPlusProche(x, 10); });
}

uint16_t CleTriNote(uint16_t ANote) {
    switch (ANote) {
    case NoteNonRendu:
        return 0xFFF9;
    case NoteAbsent:
        return 0xFFFA;
    case NoteInapte:
        return 0xFFFB;
    case NoteDispense:
        return 0xFFFC;
    case NoteNonNote:
        return 0xFFFD;
    case NotePasDeMoyenne:
        return 0xFFFE;
    case NotePasDeNote:
        return 0xFFFF;
    default:
        // Higher grades first, every grade before the special codes.
        return ANote <= 65435 ? uint16_t(65435 - ANote) : uint16_t(0);
    }
}

// ---------------------------------------------------------------- grade tables

void InitialiserTableauDeNotes(TypeTableauDeNotes& ATableau) {
    ATableau.ViderTables();
    ATableau.SetNombreMaxNotes(5);
}

void ViderTableauDeNotes(TypeTableauDeNotes& ATableau) { ATableau.ViderTables(); }

void ReinitialiserTableauDeNotes(TypeTableauDeNotes& ATableau) {
    ViderTableauDeNotes(ATableau);
    InitialiserTableauDeNotes(ATableau);
}

void CopierTableauDeNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADestination) {
    const TypeTableauDeNotes source = ASource; // ASource may be ADestination
    ADestination.ViderTables();
    ADestination.Assign(source);
}

uint32_t SommeCoefficients(const TypeTableauDeNotes& ATableau) {
    uint32_t somme = 0;
    const int32_t n = NombreEntrees(ATableau);
    for (int32_t i = 1; i <= n; ++i)
        if (EstNoteNumerique(ATableau.GetNote(i)) && !ATableau.EstCompteeEnBonus(i))
            somme = AjouterNotesLongues(somme, ATableau.GetCoefficient(i));
    return somme;
}

int32_t IndiceNoteLaPlusHaute(const TypeTableauDeNotes& ATableau) { return IndiceExtreme(ATableau, true); }

int32_t IndiceNoteLaPlusBasse(const TypeTableauDeNotes& ATableau) { return IndiceExtreme(ATableau, false); }

int32_t RangNote(uint16_t ANote, uint16_t ABareme, const TypeTableauDeNotes& ATableau) {
    return Rang(ANote, ABareme, ATableau, false);
}

int32_t RangNoteInverse(uint16_t ANote, uint16_t ABareme, const TypeTableauDeNotes& ATableau) {
    return Rang(ANote, ABareme, ATableau, true);
}

void PonderationNotesExtremes(TypeTableauDeNotes& ATableau, uint16_t AFacteurHaute, uint16_t AFacteurBasse) {
    if (ATableau.NombreNotes == 0)
        return;
    if (AFacteurHaute != CoefficientUn)
        Ponderer(ATableau, IndiceNoteLaPlusHaute(ATableau), AFacteurHaute);
    // Searched after the first change: the coefficients may have moved.
    if (AFacteurBasse != CoefficientUn)
        Ponderer(ATableau, IndiceNoteLaPlusBasse(ATableau), AFacteurBasse);
}

} // namespace vsm::UtilitairesCalculNote
