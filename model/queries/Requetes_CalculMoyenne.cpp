#include "model/queries/Requetes_CalculMoyenne.h"

#include "model/settings/ParametresNotation.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "platform/rtl/Conversions.h"
#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vsm {

using namespace UtilitairesCalculNote;
using Type_Arrondi::TypeArrondi;

namespace {

// The largest canonical grade code, 255.99.
constexpr uint16_t NoteMaximaleCodable = 0xFF63;
// From here up, Arrondir leaves a code as it is.
constexpr uint16_t DebutCodesReserves = 0xFFE1;

// Entries that every array can be read at (the counters are not trusted to
// match arrays resized by hand).
int32_t Entrees(const TypeTableauDeNotes& T) {
    int32_t n = T.NombreTotalNotes;
    for (int32_t longueur : {T.FTableNotes.Length(), T.FTableCoefficients.Length(), T.FTableBaremes.Length(),
                             T.FTableFacultatifsBonus.Length(), T.FTableFacultatifsNotes.Length(),
                             T.FTableSiSuperieuresA10.Length(), T.FTableRamenerSur20.Length()})
        n = std::min(n, longueur);
    return n;
}

int32_t NombreNumeriques(const TypeTableauDeNotes& T) {
    return int32_t(T.NombreNotes) + T.NombreNotesFacultativesNotes + T.NombreNotesFacultativesBonus;
}

uint32_t EnCentiemes(uint16_t ANote) { return uint32_t(PartieEntiere(ANote)) * 100 + Centiemes(ANote); }

uint16_t DepuisCentiemes(uint32_t ACentiemes) { return uint16_t((ACentiemes / 100) * 256 + ACentiemes % 100); }

uint16_t Diviser16(uint32_t ANote, uint16_t ADiviseur) {
    return NoteDepuisNoteLongue(DiviserNoteLongueParEntier(ANote, ADiviseur));
}

// The 32-bit sum multiplied by a code: exact whole part, hundredths truncated.
uint32_t MultiplierCumulParNote(uint32_t ACumul, uint16_t ANote) {
    return MultiplierNoteLongueParCoefficient(ACumul, ANote);
}

} // namespace

uint16_t NoteDepuisNoteLongue(uint32_t ANote) {
    if (ANote == NoteLonguePasDeMoyenne)
        return NotePasDeMoyenne;
    return ANote > NoteMaximaleCodable ? NoteMaximaleCodable : uint16_t(ANote);
}

uint16_t ArrondirNote(uint16_t ANote, TypeArrondi AArrondi) {
    if (ANote >= DebutCodesReserves)
        return ANote;
    const double v = NoteEnReel(ANote);
    double r = v;
    switch (AArrondi) {
    case Type_Arrondi::PasDArrondi:
        return ANote;
    case Type_Arrondi::DemiPointSuperieur:
        r = double(int64_t(std::trunc(v * 100 + 49.9)) / 50) / 2;
        break;
    case Type_Arrondi::PointSuperieur:
        r = double(int64_t(std::trunc(v * 100 + 99.9)) / 100);
        break;
    case Type_Arrondi::DixiemePointSuperieur:
        r = double(int64_t(std::trunc(v * 100 + 9.9)) / 10) / 10;
        break;
    case Type_Arrondi::DemiPointLePlusProche:
        r = std::round(v * 2 + 0.0001) / 2;
        break;
    case Type_Arrondi::PointLePlusProche:
        r = std::round(v + 0.0001);
        break;
    case Type_Arrondi::DixiemePointLePlusProche:
        r = std::round(v * 10 + 0.0001) / 10;
        break;
    }
    return ReelEnNote(r);
}

TRequetesCalculMoyenne::TRequetesCalculMoyenne(TBaseXi* ABase, TParametresNotation* AParametresNotation)
    : TRequetesXi(ABase), FParametresNotation(AParametresNotation) {}

uint16_t TRequetesCalculMoyenne::Bareme() const { return uint16_t(FParametresNotation->BaremeServiceNotation()); }

uint16_t TRequetesCalculMoyenne::DemiBareme() const { return Diviser16(Bareme(), 2); }

uint16_t TRequetesCalculMoyenne::DemiBaremeDe(uint16_t ABareme) const {
    return ABareme == Bareme() ? DemiBareme() : Diviser16(ABareme, 2);
}

uint16_t TRequetesCalculMoyenne::DeuxCinquiemesDuBareme() const { return DepuisCentiemes(EnCentiemes(Bareme()) * 2 / 5); }

uint16_t TRequetesCalculMoyenne::TroisCinquiemesDuBareme() const {
    return DepuisCentiemes(EnCentiemes(Bareme()) * 3 / 5);
}

uint16_t TRequetesCalculMoyenne::BaremeEntier() const { return PartieEntiere(Bareme()); }

uint16_t TRequetesCalculMoyenne::ValeurSurBareme(uint16_t ANote, uint16_t ABareme) const {
    const uint16_t b = Bareme();
    if (ABareme == b)
        return ANote;
    return NoteDepuisNoteLongue(DiviserNotes(MultiplierNotes(ANote, b), ABareme));
}

void TRequetesCalculMoyenne::AjouterNote(uint16_t ANote, uint16_t ACoefficient, bool AFacultatifNote,
                                         bool AFacultatifBonus, bool ASiSuperieureA10, uint16_t ABareme,
                                         bool ARamenerSur20, TypeTableauDeNotes& ATableau) const {
    // The counters are 16 bits: a table holds at most 65535 entries.
    if (ATableau.NombreTotalNotes == UINT16_MAX)
        throw ERangeError(QStringLiteral("Erreur de vérification d'étendue"));
    // Grows by 5 when full; also when the arrays were released by hand.
    if (ATableau.NombreTotalNotes >= ATableau.NombreMaxNotes || Entrees(ATableau) < ATableau.NombreTotalNotes ||
        ATableau.FTableNotes.Length() <= ATableau.NombreTotalNotes)
        ATableau.SetNombreMaxNotes(std::max<int32_t>(ATableau.NombreTotalNotes, ATableau.NombreMaxNotes) + 5);
    const int32_t i = ++ATableau.NombreTotalNotes;
    ATableau.SetNote(i, ANote);
    uint16_t coefficient = ACoefficient;
    if (EstNoteNumerique(ANote)) {
        if (AFacultatifBonus)
            ++ATableau.NombreNotesFacultativesBonus;
        if (AFacultatifNote)
            ++ATableau.NombreNotesFacultativesNotes;
        if (!AFacultatifBonus && !AFacultatifNote)
            ++ATableau.NombreNotes;
    } else {
        coefficient = 0;
    }
    ATableau.SetCoefficient(i, coefficient);
    ATableau.SetFacultatifBonus(i, AFacultatifBonus);
    ATableau.SetFacultatifNote(i, AFacultatifNote);
    ATableau.SetSiSuperieureA10(i, ASiSuperieureA10);
    ATableau.SetRamenerSur20(i, ARamenerSur20);
    ATableau.SetBareme(i, ABareme);
    if (ABareme != Bareme())
        ++ATableau.NombreNotesSurBaremeAutreQue20;
}

uint16_t TRequetesCalculMoyenne::CalculerMoyenne(const TypeTableauDeNotes& ATableau, bool AAvecOptions,
                                                 uint16_t ACoefMeilleureNote, uint16_t ACoefPireNote,
                                                 TypeArrondi AArrondi) const {
    return CalculerMoyenneSurBareme(ATableau, AAvecOptions, ACoefMeilleureNote, ACoefPireNote, AArrondi, Bareme());
}

uint16_t TRequetesCalculMoyenne::CalculerMoyenneSurBareme(const TypeTableauDeNotes& ATableau, bool AAvecOptions,
                                                          uint16_t ACoefMeilleureNote, uint16_t ACoefPireNote,
                                                          TypeArrondi AArrondi, uint16_t ABareme) const {
    const uint16_t b = Bareme();
    const bool avecBaremes = ABareme == b && ATableau.NombreNotesSurBaremeAutreQue20 > 0;
    const int32_t n = Entrees(ATableau);
    if (n == 0)
        return NotePasDeMoyenne;
    // An average on another scale is held at that scale, not at the general one.
    const uint16_t plafond = ABareme;
    if (n == 1) {
        uint16_t note = ATableau.GetNote(1);
        if (!EstNoteNumerique(note))
            return note;
        const uint16_t bareme = ATableau.GetBareme(1);
        if (avecBaremes)
            note = ValeurSurBareme(note, bareme);
        if (!AAvecOptions)
            return note;
        const uint16_t moitie = avecBaremes ? DemiBaremeDe(bareme) : DemiBareme();
        if (ATableau.GetSiSuperieureA10(1) && !(ATableau.GetNote(1) > moitie))
            return NotePasDeMoyenne;
        ArrondirSousPlafond(note, AArrondi, plafond);
        return note;
    }
    if (NombreNumeriques(ATableau) == 0) {
        uint16_t resultat = NotePasDeMoyenne;
        for (int32_t i = 1; i <= n; ++i) {
            const uint16_t note = ATableau.GetNote(i);
            if (note == NotePasDeMoyenne || note == resultat)
                continue;
            if (resultat == NotePasDeNote || resultat == NotePasDeMoyenne)
                resultat = note;
            else if (note != NotePasDeNote)
                return NotePasDeMoyenne;
        }
        return resultat;
    }
    if (!AAvecOptions) {
        uint32_t somme = 0;
        uint32_t baremes = 0;
        // Counted here: a grade flagged both optional and bonus is in both
        // counters of the table but is one grade.
        uint16_t nombre = 0;
        for (int32_t i = 1; i <= n; ++i) {
            const uint16_t note = ATableau.GetNote(i);
            if (!EstNoteNumerique(note))
                continue;
            somme = AjouterNotesLongues(somme, note);
            baremes = AjouterNotesLongues(baremes, ATableau.GetBareme(i));
            ++nombre;
        }
        if (avecBaremes)
            return NoteDepuisNoteLongue(DiviserNotes(MultiplierCumulParNote(somme, b), baremes));
        return NoteDepuisNoteLongue(DiviserNoteLongueParEntier(somme, nombre));
    }
    uint16_t moyenne = MoyenneAvecOptions(ATableau, avecBaremes, ACoefMeilleureNote, ACoefPireNote);
    ArrondirSousPlafond(moyenne, AArrondi, plafond);
    return moyenne;
}

uint16_t TRequetesCalculMoyenne::MoyenneAvecOptions(const TypeTableauDeNotes& T, bool AAvecBaremes,
                                                    uint16_t ACoefMeilleureNote, uint16_t ACoefPireNote) const {
    TypeTableauDeNotes w;
    InitialiserTableauDeNotes(w);
    if (T.NombreNotes > 0 || T.NombreNotesFacultativesNotes > 0) {
        const bool ordinaires = T.NombreNotes > 0;
        SelectionnerNotes(T, w, false, ordinaires, !ordinaires, false, true);
        PonderationNotesExtremes(w, ACoefMeilleureNote, ACoefPireNote);
        if (T.NombreNotesFacultativesBonus > 0)
            SelectionnerNotes(T, w, false, false, false, true, true);
    } else {
        SelectionnerNotes(T, w, true, false, false, false, false);
    }
    uint16_t moyenne = MoyenneDeTravail(w, AAvecBaremes);
    if (T.NombreNotes > 0 && T.NombreNotesFacultativesNotes > 0) {
        const uint16_t a = moyenne;
        const int32_t n = Entrees(T);
        for (int32_t i = 1; i <= n; ++i) {
            const uint16_t note = T.GetNote(i);
            if (!T.GetFacultatifNote(i) || !EstNoteNumerique(note))
                continue;
            const uint16_t bareme = T.GetBareme(i);
            if (T.GetSiSuperieureA10(i) && !EstSuperieureALaMoitie(note, bareme))
                continue;
            if (EstNoteNumerique(a) && !((AAvecBaremes ? ValeurSurBareme(note, bareme) : note) > a))
                continue;
            AjouterNote(note, T.GetCoefficient(i), true, T.GetFacultatifBonus(i), T.GetSiSuperieureA10(i), bareme,
                        T.GetRamenerSur20(i), w);
        }
        moyenne = MoyenneDeTravail(w, AAvecBaremes);
    }
    return moyenne;
}

uint16_t TRequetesCalculMoyenne::MoyenneDeTravail(const TypeTableauDeNotes& W, bool AAvecBaremes) const {
    const uint32_t points = SommeDesPoints(W);
    if (AAvecBaremes)
        return NoteDepuisNoteLongue(DiviserNotes(MultiplierCumulParNote(points, Bareme()), SommeDesBaremes(W)));
    return NoteDepuisNoteLongue(DiviserNotes(points, SommeCoefficients(W)));
}

uint32_t TRequetesCalculMoyenne::SommeDesPoints(const TypeTableauDeNotes& T) const {
    const uint16_t b = Bareme();
    uint32_t somme = 0;
    const int32_t n = Entrees(T);
    for (int32_t i = 1; i <= n; ++i) {
        const uint16_t note = T.GetNote(i);
        if (!EstNoteNumerique(note))
            continue;
        const uint16_t bareme = T.GetBareme(i);
        const uint16_t coefficient = T.GetCoefficient(i);
        uint16_t base = note;
        if (T.EstCompteeEnBonus(i)) {
            if (!EstSuperieureALaMoitie(note, bareme))
                continue;
            base = EcartNotes(note, DemiBaremeDe(bareme));
        }
        // The coefficient first when it enlarges, last when it shrinks: the
        // truncated hundredths then cost least.
        uint32_t points = base;
        if (coefficient >= CoefficientUn)
            points = MultiplierNotes(base, coefficient);
        if (T.GetRamenerSur20(i))
            points = DiviserNotes(MultiplierCumulParNote(points, b), bareme);
        if (coefficient < CoefficientUn)
            points = MultiplierCumulParNote(points, coefficient);
        if (points == NoteLonguePasDeMoyenne) // a scale of 0
            continue;
        somme = AjouterNotesLongues(somme, points);
    }
    return somme;
}

uint32_t TRequetesCalculMoyenne::SommeDesBaremes(const TypeTableauDeNotes& T) const {
    const uint16_t b = Bareme();
    uint32_t somme = 0;
    const int32_t n = Entrees(T);
    for (int32_t i = 1; i <= n; ++i) {
        if (!EstNoteNumerique(T.GetNote(i)) || T.EstCompteeEnBonus(i))
            continue;
        const uint16_t bareme = T.GetRamenerSur20(i) ? b : T.GetBareme(i);
        somme = AjouterNotesLongues(somme, MultiplierNotes(bareme, T.GetCoefficient(i)));
    }
    return somme;
}

void TRequetesCalculMoyenne::SelectionnerNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& AResultat,
                                               bool ATout, bool AOrdinaires, bool AFacultatives,
                                               bool ABonusSiSuperieures, bool ASiSuperieures) const {
    if (ATout && AResultat.NombreTotalNotes == 0) {
        CopierTableauDeNotes(ASource, AResultat);
        return;
    }
    const int32_t n = Entrees(ASource);
    for (int32_t i = 1; i <= n; ++i) {
        const uint16_t note = ASource.GetNote(i);
        const uint16_t bareme = ASource.GetBareme(i);
        const bool bonus = ASource.GetFacultatifBonus(i);
        const bool facultative = ASource.GetFacultatifNote(i);
        bool prise = ATout || (AOrdinaires && !facultative && !bonus) || (AFacultatives && facultative) ||
                     (ABonusSiSuperieures && bonus && EstSuperieureALaMoitie(note, bareme));
        if (prise && ASiSuperieures && ASource.GetSiSuperieureA10(i))
            prise = EstSuperieureALaMoitie(note, bareme);
        if (prise)
            AjouterNote(note, ASource.GetCoefficient(i), facultative, bonus, ASource.GetSiSuperieureA10(i), bareme,
                        ASource.GetRamenerSur20(i), AResultat);
    }
}

void TRequetesCalculMoyenne::Arrondir(uint16_t& AMoyenne, TypeArrondi AArrondi) const {
    ArrondirSousPlafond(AMoyenne, AArrondi, Bareme());
}

void TRequetesCalculMoyenne::ArrondirSousPlafond(uint16_t& AMoyenne, TypeArrondi AArrondi, uint16_t APlafond) const {
    if (AMoyenne >= DebutCodesReserves)
        return;
    AMoyenne = ArrondirNote(AMoyenne, AArrondi);
    if (AMoyenne > APlafond)
        AMoyenne = APlafond;
}

void TRequetesCalculMoyenne::CalculerEcartsMoyens(const TypeTableauDeNotes& ATableau, uint16_t& AEcartSup,
                                                  uint16_t& AEcartInf, uint16_t AMoyenne, TypeArrondi AArrondi) const {
    AEcartSup = 0;
    AEcartInf = 0;
    const int32_t n = Entrees(ATableau);
    if (!EstNoteNumerique(AMoyenne) || n == 0 || ATableau.NombreNotes == 0)
        return;
    uint32_t sommeSup = 0, sommeInf = 0;
    uint16_t nombreSup = 0, nombreInf = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const uint16_t note = ATableau.GetNote(i);
        if (!EstNoteNumerique(note))
            continue;
        if (note > AMoyenne) {
            sommeSup = AjouterNotesLongues(sommeSup, EcartNotes(note, AMoyenne));
            ++nombreSup;
        } else if (note < AMoyenne) {
            sommeInf = AjouterNotesLongues(sommeInf, EcartNotes(note, AMoyenne));
            ++nombreInf;
        }
    }
    if (nombreSup > 0)
        AEcartSup = ArrondirNote(Diviser16(sommeSup, nombreSup), AArrondi);
    if (nombreInf > 0)
        AEcartInf = ArrondirNote(Diviser16(sommeInf, nombreInf), AArrondi);
}

uint16_t TRequetesCalculMoyenne::CalculerMediane(const TypeTableauDeNotes& ATableau) const {
    if (ATableau.NombreNotes == 0)
        return NotePasDeNote;
    TypeTableauDeNotes w;
    InitialiserTableauDeNotes(w);
    const int32_t n = Entrees(ATableau);
    for (int32_t i = 1; i <= n; ++i) {
        const uint16_t note = ATableau.GetNote(i);
        if (EstNoteNumerique(note))
            AjouterNote(note, CoefficientUn, false, false, false, ATableau.GetBareme(i), ATableau.GetRamenerSur20(i),
                        w);
    }
    TrierNotes(w);
    const int32_t m = w.NombreTotalNotes;
    if (m == 1)
        return w.GetNote(1);
    if (m % 2 == 1)
        return w.GetNote(m / 2 + 1);
    return Diviser16(AjouterNotesLongues(w.GetNote(m / 2), w.GetNote(m / 2 + 1)), 2);
}

void TRequetesCalculMoyenne::TrierNotes(TypeTableauDeNotes& ATableau) const {
    const int32_t n = Entrees(ATableau);
    const bool avecBaremes = ATableau.NombreNotesSurBaremeAutreQue20 > 0;
    auto valeur = [&](int32_t i) -> uint32_t {
        return avecBaremes ? DiviserNotes(ATableau.GetNote(i), ATableau.GetBareme(i)) : ATableau.GetNote(i);
    };
    std::vector<int32_t> ordre;
    ordre.reserve(size_t(n));
    for (int32_t i = 1; i <= n; ++i) {
        const uint32_t v = valeur(i);
        auto position = std::find_if(ordre.begin(), ordre.end(), [&](int32_t j) { return valeur(j) >= v; });
        ordre.insert(position, i);
    }
    TypeTableauDeNotes copie;
    CopierTableauDeNotes(ATableau, copie);
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t i = ordre[size_t(k - 1)];
        ATableau.SetNote(k, copie.GetNote(i));
        ATableau.SetCoefficient(k, copie.GetCoefficient(i));
        ATableau.SetBareme(k, copie.GetBareme(i));
        ATableau.SetFacultatifBonus(k, copie.GetFacultatifBonus(i));
        ATableau.SetFacultatifNote(k, copie.GetFacultatifNote(i));
        ATableau.SetSiSuperieureA10(k, copie.GetSiSuperieureA10(i));
        ATableau.SetRamenerSur20(k, copie.GetRamenerSur20(i));
    }
}

uint16_t TRequetesCalculMoyenne::NoteMaximale(const TypeTableauDeNotes& ATableau) const {
    const int32_t n = Entrees(ATableau);
    if (n == 0)
        return NotePasDeMoyenne;
    const bool avecBaremes = ATableau.NombreNotesSurBaremeAutreQue20 > 0;
    uint16_t resultat = 0;
    int64_t meilleure = -1;
    for (int32_t i = 1; i <= n; ++i) {
        const uint16_t note = ATableau.GetNote(i);
        if (!EstNoteNumerique(note) || ATableau.EstCompteeEnBonus(i))
            continue;
        const int64_t v = avecBaremes ? int64_t(DiviserNotes(note, ATableau.GetBareme(i))) : note;
        if (v > meilleure) {
            meilleure = v;
            resultat = note;
        }
    }
    return resultat;
}

uint16_t TRequetesCalculMoyenne::NoteMinimale(const TypeTableauDeNotes& ATableau) const {
    const int32_t n = Entrees(ATableau);
    if (n == 0)
        return NotePasDeMoyenne;
    const bool avecBaremes = ATableau.NombreNotesSurBaremeAutreQue20 > 0;
    uint16_t resultat = avecBaremes ? Bareme() : NotePasDeNote;
    uint32_t pire = avecBaremes ? CoefficientUn : NotePasDeNote; // the ratio 1.00, or the top code
    for (int32_t i = 1; i <= n; ++i) {
        const uint16_t note = ATableau.GetNote(i);
        if (!EstNoteNumerique(note) || ATableau.EstCompteeEnBonus(i))
            continue;
        const uint32_t v = avecBaremes ? DiviserNotes(note, ATableau.GetBareme(i)) : note;
        if (v < pire) {
            pire = v;
            resultat = note;
        }
    }
    return resultat;
}

int32_t TRequetesCalculMoyenne::NombreDeNotesDansIntervalle(const TypeTableauDeNotes& ATableau, uint16_t ABorneInf,
                                                            uint16_t ABorneSup) const {
    int32_t nombre = 0;
    const int32_t n = Entrees(ATableau);
    for (int32_t i = 1; i <= n; ++i) {
        const uint16_t note = ATableau.GetNote(i);
        if (!EstNoteNumerique(note) || ATableau.EstCompteeEnBonus(i))
            continue;
        const uint16_t v = ValeurSurBareme(note, ATableau.GetBareme(i));
        if (v >= ABorneInf && v <= ABorneSup)
            ++nombre;
    }
    return nombre;
}

double TRequetesCalculMoyenne::PourcentageDeNotesDansIntervalle(const TypeTableauDeNotes& ATableau,
                                                                 uint16_t ABorneInf, uint16_t ABorneSup,
                                                                 int32_t ANombreDecimales) const {
    if (ATableau.NombreNotes == 0)
        return 0;
    int64_t echelle = 1;
    for (int32_t k = 0; k < std::clamp(ANombreDecimales, 0, 9); ++k)
        echelle *= 10;
    const int64_t nombre = NombreDeNotesDansIntervalle(ATableau, ABorneInf, ABorneSup);
    return double(echelle * nombre * 100 / ATableau.NombreNotes) / double(echelle);
}

uint16_t TRequetesCalculMoyenne::AjouterPoints(uint16_t ANote, uint16_t APoints) const {
    if (!EstNoteNumerique(ANote) || !EstNoteNumerique(APoints))
        return ANote;
    if (APoints & BitNegatif) {
        const uint16_t points = SansSigne(APoints);
        return points > ANote ? uint16_t(0) : EcartNotes(ANote, points);
    }
    const uint32_t somme = AjouterNotesLongues(ANote, APoints);
    const uint16_t b = Bareme();
    return somme > b ? b : uint16_t(somme);
}

uint16_t TRequetesCalculMoyenne::TransformerNote(uint16_t ANote, uint16_t AMoyenne, uint16_t AEcartSup,
                                                 uint16_t AEcartInf, uint16_t ANouvelleMoyenne,
                                                 uint16_t ANouvelEcartSup, uint16_t ANouvelEcartInf) const {
    // Without a numeric reference average there is nothing to move from.
    if (!EstNoteNumerique(ANote) || !EstNoteNumerique(AMoyenne))
        return ANote;
    if (ANote == AMoyenne)
        return ANouvelleMoyenne;
    if (ANote > AMoyenne) {
        if (AEcartSup == 0)
            return ANouvelleMoyenne;
        const uint32_t delta = DiviserNotes(MultiplierNotes(EcartNotes(ANote, AMoyenne), ANouvelEcartSup), AEcartSup);
        const uint32_t note = AjouterNotesLongues(ANouvelleMoyenne, delta);
        const uint16_t b = Bareme();
        return note > b ? b : uint16_t(note);
    }
    if (AEcartInf == 0)
        return ANouvelleMoyenne;
    const uint32_t delta = DiviserNotes(MultiplierNotes(EcartNotes(ANote, AMoyenne), ANouvelEcartInf), AEcartInf);
    return delta > ANouvelleMoyenne ? uint16_t(0) : uint16_t(EcartNotesLongues(ANouvelleMoyenne, delta));
}

void TRequetesCalculMoyenne::TransformerMoyenneEtEcarts(uint16_t AMoyenne, uint16_t AEcartSup, uint16_t AEcartInf,
                                                        uint16_t AMoyenneReference, uint16_t AEcartSupReference,
                                                        uint16_t AEcartInfReference, uint16_t AMoyenneCible,
                                                        uint16_t AEcartSupCible, uint16_t AEcartInfCible,
                                                        uint16_t& ANouvelleMoyenne, uint16_t& ANouvelEcartSup,
                                                        uint16_t& ANouvelEcartInf) const {
    ANouvelleMoyenne = TransformerNote(AMoyenne, AMoyenneReference, AEcartSupReference, AEcartInfReference,
                                       AMoyenneCible, AEcartSupCible, AEcartInfCible);
    auto echelle = [](uint16_t AEcart, uint16_t ACible, uint16_t AReference) -> uint16_t {
        if (AReference == 0)
            return 0;
        return NoteDepuisNoteLongue(DiviserNotes(MultiplierNotes(AEcart, ACible), AReference));
    };
    ANouvelEcartSup = echelle(AEcartSup, AEcartSupCible, AEcartSupReference);
    ANouvelEcartInf = echelle(AEcartInf, AEcartInfCible, AEcartInfReference);
}

uint16_t TRequetesCalculMoyenne::BaremeDepuisTexte(const QString& ATexte) const {
    double valeur = 0;
    if (ATexte.isEmpty() || !TryStrToFloat(ATexte, valeur) || !(valeur >= 0) || valeur > 100)
        return Bareme();
    return ReelEnNote(valeur);
}

} // namespace vsm
