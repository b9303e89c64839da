#include "model/queries/RequetesVisu_CalculMoyenne.h"

#include "core/journal/ChainesRessources.h"
#include "core/options/Type_DescriptionCalculMoyenne.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "platform/rtl/Conversions.h"
#include "platform/rtl/Format.h"

namespace vsm {

using namespace UtilitairesCalculNote;

namespace {

inline constexpr TChaineRessource RS_NoteAbsent{"RS_NoteAbsent", u"Abs"};
inline constexpr TChaineRessource RS_NoteDispense{"RS_NoteDispense", u"Disp"};
inline constexpr TChaineRessource RS_NoteNonNote{"RS_NoteNonNote", u"N.Not"};
inline constexpr TChaineRessource RS_NoteInapte{"RS_NoteInapte", u"Inap"};
inline constexpr TChaineRessource RS_NoteNonRendu{"RS_NoteNonRendu", u"N.Rdu"};
inline constexpr TChaineRessource RS_NoteAbsentAbrege{"RS_NoteAbsentAbrege", u"AB"};
inline constexpr TChaineRessource RS_NoteDispenseAbrege{"RS_NoteDispenseAbrege", u"DI"};
inline constexpr TChaineRessource RS_NoteNonNoteAbrege{"RS_NoteNonNoteAbrege", u"NN"};

const QString Plus = QStringLiteral(" + ");
const QString Fois = QStringLiteral("×");

bool MemeLettre(QChar A, QChar B) { return A.toCaseFolded() == B.toCaseFolded(); }

bool CommencePar(const QString& ATexte, const QString& AModele) {
    return !AModele.isEmpty() && MemeLettre(ATexte.front(), AModele.front());
}

bool FinitPar(const QString& ATexte, const QString& AModele) {
    return !AModele.isEmpty() && MemeLettre(ATexte.back(), AModele.back());
}

QString Span(const char* AClasse, const QString& ATexte) {
    return QStringLiteral("<span class=\"%1\">%2</span>").arg(QLatin1String(AClasse), ATexte);
}

// A scale without decimals: 20, 40.
QString TexteBareme(uint16_t ABareme) {
    QString texte;
    FormaterNoteEntiere(ABareme, false, texte);
    return texte;
}

} // namespace

TRequetesVisuCalculMoyenne::TRequetesVisuCalculMoyenne(TBaseXi* ABase, TRequetesCalculMoyenne* ACalculMoyenne)
    : TRequetesVisu(ABase), FCalculMoyenne(ACalculMoyenne), FAbsent(ChargerChaineRessource(RS_NoteAbsent)),
      FDispense(ChargerChaineRessource(RS_NoteDispense)), FNonNote(ChargerChaineRessource(RS_NoteNonNote)),
      FInapte(ChargerChaineRessource(RS_NoteInapte)), FNonRendu(ChargerChaineRessource(RS_NoteNonRendu)),
      FAbsentAbrege(ChargerChaineRessource(RS_NoteAbsentAbrege)),
      FDispenseAbrege(ChargerChaineRessource(RS_NoteDispenseAbrege)),
      FNonNoteAbrege(ChargerChaineRessource(RS_NoteNonNoteAbrege)) {}

void TRequetesVisuCalculMoyenne::NoteEnChaine(uint16_t ANote, bool ADeuxChiffres, bool AAbrege,
                                              QString& ATexte) const {
    ATexte.clear();
    switch (ANote) {
    case NotePasDeNote:
    case NotePasDeMoyenne:
        return;
    case NoteAbsent:
        ATexte = AAbrege ? FAbsentAbrege : FAbsent;
        return;
    case NoteDispense:
        ATexte = AAbrege ? FDispenseAbrege : FDispense;
        return;
    case NoteNonNote:
        ATexte = AAbrege ? FNonNoteAbrege : FNonNote;
        return;
    case NoteInapte:
        // Unfit shares the short form of exempt.
        ATexte = AAbrege ? FDispenseAbrege : FInapte;
        return;
    case NoteNonRendu:
        // Not handed in shares the short form of not graded.
        ATexte = AAbrege ? FNonNoteAbrege : FNonRendu;
        return;
    default:
        break;
    }
    const bool negative = (ANote & BitNegatif) != 0;
    QString format;
    if (!negative && ANote >= 25600)
        format = QStringLiteral("000.0");
    else if (ADeuxChiffres)
        format = QStringLiteral("00.00");
    else
        format = QStringLiteral("0.00");
    ATexte = FormatFloat(format, NoteSigneeEnReel(ANote));
}

uint16_t TRequetesVisuCalculMoyenne::ChaineEnNote(const QString& ATexte) const {
    if (ATexte.isEmpty())
        return NotePasDeMoyenne;
    if (CommencePar(ATexte, FAbsent))
        return NoteAbsent;
    if (CommencePar(ATexte, FDispense))
        return NoteDispense;
    if (CommencePar(ATexte, FNonNote) && FinitPar(ATexte, FNonNote))
        return NoteNonNote;
    if (CommencePar(ATexte, FInapte))
        return NoteInapte;
    if (CommencePar(ATexte, FNonRendu) && FinitPar(ATexte, FNonRendu))
        return NoteNonRendu;
    const double valeur = StrToFloat(ATexte);
    return valeur < 0 ? ReelEnNoteSignee(valeur) : ReelEnNote(valeur);
}

void TRequetesVisuCalculMoyenne::NoteEnChaineCompacte(uint16_t ANote, QString& ATexte) const {
    ATexte.clear();
    if (!EstNoteNumerique(ANote)) {
        // A special code has no value to write: its own text.
        NoteEnChaine(ANote, false, false, ATexte);
        return;
    }
    ATexte = FormatFloat(QStringLiteral("0.##"), NoteEnReel(ANote));
}

void TRequetesVisuCalculMoyenne::DecrireCalculMoyenne(TDescriptionCalculMoyenne& ADescription,
                                                      const TypeTableauDeNotes& ATableau, uint16_t ACoefMeilleureNote,
                                                      uint16_t ACoefPireNote, uint16_t APoints,
                                                      TRequetesCalculMoyenne::TypeArrondi AArrondi) const {
    TDescriptionCalculMoyenne& D = ADescription;
    D.ChaineNumerateur.clear();
    D.ChaineDenominateur.clear();
    D.ChaineMultiplicateur.clear();
    D.ChaineBonus.clear();
    D.ChaineResultat.clear();
    D.ChaineNotePonderee.clear();
    D.ChaineNoteArrondie.clear();
    D.ResultatAffiche.clear();
    const TypeTableauDeNotes& T = ATableau;
    if (T.NombreNotes == 0 && T.NombreNotesFacultativesNotes == 0 && T.NombreNotesFacultativesBonus == 0)
        return;
    const TRequetesCalculMoyenne& calcul = *FCalculMoyenne;
    const uint16_t b = calcul.Bareme();
    const QString texteB = TexteBareme(b);
    const bool options = D.PourMoyenneNette;
    int32_t indiceMeilleure = -1, indicePire = -1;
    if (options && T.NombreNotes > 0) {
        if (ACoefMeilleureNote != CoefficientUn)
            indiceMeilleure = IndiceNoteLaPlusHaute(T);
        if (ACoefPireNote != CoefficientUn)
            indicePire = IndiceNoteLaPlusBasse(T);
    }
    const int32_t n = std::min<int32_t>(T.NombreTotalNotes, T.FTableNotes.Length());
    auto texteNote = [&](uint16_t ANote) {
        QString texte;
        NoteEnChaine(ANote, false, false, texte);
        return texte;
    };
    auto texteCompact = [&](uint16_t ANote) {
        QString texte;
        NoteEnChaineCompacte(ANote, texte);
        return texte;
    };

    QString numerateur, coefficients, baremes;
    uint32_t points = 0, sommeCoefficients = 0, sommeBaremesPonderes = 0, sommeBaremes = 0;
    int32_t comptees = 0;
    bool toutSurBareme = true;
    uint16_t moyennePrecedente = NotePasDeMoyenne;
    // Each pass at most once: a table of optional grades that all drop out
    // beside bonus grades would otherwise go back and forth between passes.
    bool passeFaite[3] = {false, false, false};
    int32_t passe = T.NombreNotes > 0 ? 0 : 2;
    for (;;) {
        passeFaite[passe] = true;
        numerateur.clear();
        coefficients.clear();
        baremes.clear();
        points = sommeCoefficients = sommeBaremesPonderes = sommeBaremes = 0;
        comptees = 0;
        toutSurBareme = true;
        bool facultativeEcartee = false;
        for (int32_t i = 1; i <= n; ++i) {
            const uint16_t note = T.GetNote(i);
            if (!EstNoteNumerique(note))
                continue;
            const uint16_t coefficient = T.GetCoefficient(i);
            const uint16_t bareme = T.GetBareme(i);
            QString g = texteNote(note);
            if (!options) {
                TDescriptionCalculMoyenne::ConcatAdd(numerateur, g, Plus);
                TDescriptionCalculMoyenne::ConcatAdd(baremes, TexteBareme(bareme), Plus);
                points = AjouterNotesLongues(points, note);
                sommeBaremes = AjouterNotesLongues(sommeBaremes, bareme);
                ++comptees;
                if (bareme != b)
                    toutSurBareme = false;
                continue;
            }
            enum { Comptee, Ecartee, HorsDenominateur } etat = Comptee;
            uint32_t pointsEntree = note;
            const bool siSuperieure = T.GetSiSuperieureA10(i);
            const bool auDessusDeLaMoitie = calcul.EstSuperieureALaMoitie(note, bareme);
            QString c = texteCompact(coefficient);
            QString s = TexteBareme(bareme);
            uint16_t baremeEffectif = bareme;
            uint16_t coefficientEffectif = coefficient;
            if (T.GetFacultatifNote(i) && !(siSuperieure && !auDessusDeLaMoitie)) {
                if (passe != 2) {
                    facultativeEcartee = true;
                    continue;
                }
                if (EstNoteNumerique(moyennePrecedente) &&
                    !(calcul.ValeurSurBareme(note, bareme) > moyennePrecedente)) {
                    g = Span("facult", g + Fois + QStringLiteral("0"));
                    if (T.GetRamenerSur20(i) && bareme != b)
                        g += Span("sur20", Fois + texteB + QStringLiteral("/") + s);
                    etat = Ecartee;
                    pointsEntree = 0;
                }
            }
            if (etat == Comptee && siSuperieure && !auDessusDeLaMoitie) {
                g = Span("inf10", g + Fois + QStringLiteral("0"));
                etat = Ecartee;
                pointsEntree = 0;
            }
            if (etat == Comptee && i == indiceMeilleure && ACoefMeilleureNote == 0) {
                g += Span("maxi", Fois + QStringLiteral("0"));
                etat = Ecartee;
                pointsEntree = 0;
            }
            if (etat == Comptee && i == indicePire && ACoefPireNote == 0) {
                g += Span("mini", Fois + QStringLiteral("0"));
                etat = Ecartee;
                pointsEntree = 0;
            }
            if (etat == Comptee && T.EstCompteeEnBonus(i) && passe != 1) {
                etat = HorsDenominateur;
                const uint16_t moitie = calcul.DemiBaremeDe(bareme);
                if (note < moitie) {
                    g = Span("bonus", g + Fois + QStringLiteral("0"));
                    pointsEntree = 0;
                } else {
                    g = QStringLiteral("(") + Span("bonus", g + QStringLiteral("-") + texteNote(moitie)) +
                        QStringLiteral(")");
                    pointsEntree = EcartNotes(note, moitie);
                }
            }
            if (etat == Comptee || pointsEntree != 0) {
                if (coefficient != CoefficientUn) {
                    pointsEntree = MultiplierNoteLongueParCoefficient(pointsEntree, coefficient);
                    TDescriptionCalculMoyenne::ConcatMult(g, c, Fois);
                    TDescriptionCalculMoyenne::ConcatMult(s, c, Fois);
                }
                auto extreme = [&](uint16_t AFacteur, const char* AClasse) {
                    const QString f = texteCompact(AFacteur);
                    pointsEntree = MultiplierNoteLongueParCoefficient(pointsEntree, AFacteur);
                    coefficientEffectif = NoteDepuisNoteLongue(MultiplierNotes(coefficientEffectif, AFacteur));
                    g += Span(AClasse, Fois + f);
                    TDescriptionCalculMoyenne::ConcatMult(c, f, Fois);
                    TDescriptionCalculMoyenne::ConcatMult(s, f, Fois);
                };
                if (i == indiceMeilleure && ACoefMeilleureNote != 0)
                    extreme(ACoefMeilleureNote, "maxi");
                if (i == indicePire && ACoefPireNote != 0)
                    extreme(ACoefPireNote, "mini");
                if (T.GetRamenerSur20(i) && bareme != b) {
                    pointsEntree = DiviserNotes(MultiplierNoteLongueParCoefficient(pointsEntree, b), bareme);
                    g += Span("sur20", Fois + texteB + QStringLiteral("/") + TexteBareme(bareme));
                    baremeEffectif = b;
                    s = texteB;
                    if (coefficientEffectif != CoefficientUn)
                        TDescriptionCalculMoyenne::ConcatMult(s, c, Fois);
                }
            }
            if (etat == Comptee) {
                if (T.GetFacultatifNote(i) && T.NombreNotes == 0)
                    g = Span("nonfacult", g);
                else if (T.GetFacultatifBonus(i) &&
                         ((T.NombreNotes == 0 && T.NombreNotesFacultativesNotes == 0) || passe == 1))
                    g = Span("nonbonus", g);
            }
            TDescriptionCalculMoyenne::ConcatAdd(numerateur, g, Plus);
            if (pointsEntree != NoteLonguePasDeMoyenne)
                points = AjouterNotesLongues(points, pointsEntree);
            if (etat == Comptee) {
                TDescriptionCalculMoyenne::ConcatAdd(coefficients, c, Plus);
                TDescriptionCalculMoyenne::ConcatAdd(baremes, s, Plus);
                sommeCoefficients = AjouterNotesLongues(sommeCoefficients, coefficientEffectif);
                sommeBaremesPonderes =
                    AjouterNotesLongues(sommeBaremesPonderes, MultiplierNotes(baremeEffectif, coefficientEffectif));
                ++comptees;
                if (baremeEffectif != b)
                    toutSurBareme = false;
            } else if (etat == Ecartee) {
                TDescriptionCalculMoyenne::ConcatAdd(coefficients, QStringLiteral("0"), Plus);
                TDescriptionCalculMoyenne::ConcatAdd(baremes, QStringLiteral("0"), Plus);
            }
        }
        if (!options)
            break;
        if (passe != 1 && comptees == 0 && T.NombreNotesFacultativesBonus > 0 && !passeFaite[1]) {
            passe = 1;
        } else if (passe != 2 && facultativeEcartee && !passeFaite[2]) {
            moyennePrecedente = NoteDepuisNoteLongue(
                DiviserNotes(MultiplierNoteLongueParCoefficient(points, b), sommeBaremesPonderes));
            passe = 2;
        } else {
            break;
        }
    }

    D.ChaineNumerateur = numerateur;
    uint16_t moyenne;
    if (toutSurBareme) {
        if (options) {
            D.ChaineDenominateur = coefficients;
            moyenne = NoteDepuisNoteLongue(DiviserNotes(points, sommeCoefficients));
        } else {
            D.ChaineDenominateur = QString::number(comptees);
            moyenne = NoteDepuisNoteLongue(DiviserNoteLongueParEntier(points, uint16_t(comptees)));
        }
    } else {
        D.ChaineMultiplicateur = QStringLiteral("× ") + texteB;
        D.ChaineDenominateur = baremes;
        moyenne = NoteDepuisNoteLongue(DiviserNotes(MultiplierNoteLongueParCoefficient(points, b),
                                                    options ? sommeBaremesPonderes : sommeBaremes));
    }
    D.ChaineResultat = texteNote(moyenne);
    if (!options)
        return;
    // Points that are no number (no points entered) add nothing.
    if (EstNoteNumerique(APoints)) {
        if (APoints & BitNegatif)
            D.ChaineBonus = QStringLiteral("- ") + texteNote(SansSigne(APoints));
        else if (APoints != 0)
            D.ChaineBonus = QStringLiteral("+ ") + texteNote(APoints);
    }
    uint16_t finale = moyenne;
    if (!D.ChaineBonus.isEmpty()) {
        finale = calcul.AjouterPoints(moyenne, APoints);
        D.ChaineNotePonderee = texteNote(finale);
    }
    calcul.Arrondir(finale, AArrondi);
    const QString arrondie = texteNote(finale);
    const QString dernier = D.ChaineNotePonderee.isEmpty() ? D.ChaineResultat : D.ChaineNotePonderee;
    if (arrondie != dernier)
        D.ChaineNoteArrondie = arrondie;
}

} // namespace vsm
