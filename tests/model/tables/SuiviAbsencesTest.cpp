// The follow-up of absences and lateness (the thirteen-field key, the event's
// kind choosing the table of its number, letters and SMS counted per
// recipient kind, replies, the day of a sending) and the boarding absences
// (spans with inclusive bounds, days as whole parts, colours, earliest and
// latest starts).

#include "model/tables/TableAmb_AbsenceEleve.h"
#include "model/tables/TableAmb_AbsenceInternat.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_LettreType.h"
#include "model/tables/TableAmb_Media.h"
#include "model/tables/TableAmb_MotifAbsenceEleve.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_Retard.h"
#include "model/tables/TableAmb_SMSType.h"
#include "model/tables/TableAmb_SuiviAbsenceRetard.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

constexpr TDateTime Lundi = 46000;
constexpr TDateTime Mardi = Lundi + 1;
constexpr TDateTime Mercredi = Lundi + 2;
constexpr TDateTime Heure = 1.0 / 24;

// Recipient kinds of the templates (their _GenreDestinataire).
constexpr int32_t Responsables = 1;
constexpr int32_t Eleves = 4;
constexpr TypeEnsembleGenresDestinataire Ensemble(std::initializer_list<int32_t> AGenres) {
    TypeEnsembleGenresDestinataire r = 0;
    for (const int32_t g : AGenres)
        r |= TypeEnsembleGenresDestinataire(1u << g);
    return r;
}

class SuiviAbsences : public ::testing::Test {
protected:
    SuiviAbsences()
        : FBase(TablesAmb(), {{"TParametresContact", nullptr}},
                [](essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
                    // As the school base must declare it; missed meals have no table yet.
                    AAssoc.Declarer(
                        &TypeInfoTypeGenreAbsenceRetard,
                        {ABase.Table("AbsenceEleve"), ABase.Table("Retard"), nullptr, ABase.Table("AbsenceInternat")});
                }) {}

    TXiSuiviAbsenceRetard& S() { return FBase.Xi<TXiSuiviAbsenceRetard>("SuiviAbsenceRetard"); }
    TXiAbsenceInternat& AI() { return FBase.Xi<TXiAbsenceInternat>("AbsenceInternat"); }

    // Events, templates, media and staff members as they stand in their tables.
    template <class T>
    uint32_t Brut(const char* ATable, T AArticle = {}) {
        AArticle.Ident = ++FIdents;
        const uint32_t n = FBase.Table(ATable)->AjouterArticle(&AArticle);
        EXPECT_NE(n, 0u) << ATable; // refused by one of its indexes
        return n;
    }
    // Each at a place of its own (a student is absent or late once per place).
    uint32_t Absence() {
        TypeAbsenceEleve a;
        a.PlaceDebut = FIdents;
        return Brut("AbsenceEleve", a);
    }
    uint32_t Retard() {
        TypeRetard r;
        r.Place = FIdents;
        return Brut("Retard", r);
    }
    uint32_t Eleve() {
        TypeEleve e;
        e.Nom = QString::number(FIdents);
        return Brut("Eleve", e);
    }
    uint32_t Lettre(int32_t AGenreDestinataire) {
        TypeLettreTypeCP l;
        l.Libelle = QString::number(FIdents);
        l._GenreDestinataire = AGenreDestinataire;
        return Brut("LettreTypeCP", l);
    }
    uint32_t SMS(int32_t AGenreDestinataire) {
        TypeSMSTypeCP s;
        s.Libelle = QString::number(FIdents);
        s._GenreDestinataire = AGenreDestinataire;
        return Brut("SMSTypeCP", s);
    }

    TypeSuiviAbsenceRetard Nouveau(TypeGenreAbsenceRetard AGenre, uint32_t AElement) {
        TypeSuiviAbsenceRetard s;
        S().InitialiserArticle(s);
        s.GenreAbsenceRetard = AGenre;
        s.NumeroElement = AElement;
        return s;
    }
    uint32_t Courrier(TypeGenreAbsenceRetard AGenre, uint32_t AElement, uint32_t ALettre, TDateTime AEnvoi = 0) {
        TypeSuiviAbsenceRetard s = Nouveau(AGenre, AElement);
        s.NumeroLettreType = ALettre;
        s.Envoi.Date = AEnvoi;
        return S().Creer(s);
    }
    uint32_t EnvoiSMS(TypeGenreAbsenceRetard AGenre, uint32_t AElement, uint32_t ASMS) {
        TypeSuiviAbsenceRetard s = Nouveau(AGenre, AElement);
        s.NumeroSMSType = ASMS;
        return S().Creer(s);
    }

    uint32_t AbsenceInternat(uint32_t AEleve, TDateTime ADebut, TDateTime AFin, uint32_t AMotif = 0) {
        TypeAbsenceInternat a;
        AI().InitialiserArticle(a);
        a.NumeroEleve = AEleve;
        a.DateDebut = ADebut;
        a.DateFin = AFin;
        a.NumeroMotif = AMotif;
        return AI().Creer(a);
    }

    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 0;
};

// --- Follow-up entries

TEST_F(SuiviAbsences, CleDeTreizeChampsEtGenres) {
    const uint32_t absence = Absence();
    const uint32_t a = S().Creer(Nouveau(GAR_Absence, absence));
    // Identical in the thirteen key fields: refused whatever the flags.
    TypeSuiviAbsenceRetard s = Nouveau(GAR_Absence, absence);
    s.Deploye = true;
    s.PublicationWeb = true;
    EXPECT_THROW(S().Creer(s), EExceptionCreationImpossible);
    // Differing in the sending date only: accepted.
    s.Envoi.Date = Lundi;
    const uint32_t b = S().Creer(s);
    EXPECT_EQ(Vecteur(S().GetNumerosDeLElement(absence, GAR_Absence)), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(Vecteur(S().GetNumerosDeLElement(absence, GAR_Retard)), std::vector<uint32_t>{});
    EXPECT_TRUE(S().EstDeploye(b));
    EXPECT_FALSE(S().EstDeploye(a));
    EXPECT_FALSE(S().EstDeploye(99));

    // The event's number is required and must exist in the table of its kind.
    EXPECT_THROW(S().Creer(Nouveau(GAR_Absence, 0)), EExceptionReferencementInvalide);
    EXPECT_THROW(S().Creer(Nouveau(GAR_Retard, absence)), EExceptionReferencementInvalide);
    const uint32_t retard = Retard();
    S().Creer(Nouveau(GAR_Retard, retard));
    EXPECT_THROW(FBase.Table("AbsenceEleve")->Supprimer(absence), EExceptionReferencementArticleSurSuppression);
    // Missed meals have no table in this base: any number is taken.
    S().Creer(Nouveau(GAR_AbsenceRepas, 4242));
}

TEST_F(SuiviAbsences, SuiviVideEtSansMedia) {
    const uint32_t absence = Absence();
    const uint32_t media = Brut<TypeMedia>("Media");
    EXPECT_EQ(S().GetSuiviVide(absence, GAR_Absence), 0u);
    EXPECT_FALSE(S().ExisteSuiviSansMediaEnvoi(absence, GAR_Absence));

    TypeSuiviAbsenceRetard s = Nouveau(GAR_Absence, absence);
    s.Envoi.NumeroMedia = media;
    const uint32_t avecMedia = S().Creer(s);
    EXPECT_FALSE(S().ExisteSuiviSansMediaEnvoi(absence, GAR_Absence));
    EXPECT_EQ(Vecteur(S().GetNumerosParMediaEnvoi(media)), std::vector<uint32_t>{avecMedia});
    EXPECT_EQ(Vecteur(S().GetNumerosParMediaReponse(media)), std::vector<uint32_t>{});
    EXPECT_FALSE(TXiSuiviAbsenceRetard::EstVide(s));

    s = Nouveau(GAR_Absence, absence);
    s.Commentaire = QStringLiteral("Appel de la mère");
    const uint32_t commente = S().Creer(s);
    EXPECT_TRUE(TXiSuiviAbsenceRetard::EstVide(s)); // a comment alone leaves it empty
    EXPECT_TRUE(S().ExisteSuiviSansMediaEnvoi(absence, GAR_Absence));
    EXPECT_EQ(S().GetSuiviVide(absence, GAR_Absence), 0u);
    const uint32_t vide = S().Creer(Nouveau(GAR_Absence, absence));
    EXPECT_EQ(S().GetSuiviVide(absence, GAR_Absence), vide);
    EXPECT_NE(vide, commente);
    // Another event's entries are not looked at.
    EXPECT_FALSE(S().ExisteSuiviSansMediaEnvoi(Absence(), GAR_Absence));
}

TEST_F(SuiviAbsences, CourriersEtSMSParDestinataire) {
    const uint32_t absence = Absence();
    const uint32_t retard = Retard();
    const uint32_t lettreParents = Lettre(Responsables);
    const uint32_t lettreEleve = Lettre(Eleves);
    const uint32_t lettreHorsEnsemble = Lettre(16);
    const uint32_t smsParents = SMS(Responsables);
    const uint32_t c1 = Courrier(GAR_Absence, absence, lettreParents, Lundi + 10 * Heure);
    const uint32_t c2 = Courrier(GAR_Absence, absence, lettreEleve, Mardi);
    Courrier(GAR_Absence, absence, lettreHorsEnsemble, Lundi);
    S().Creer(Nouveau(GAR_Absence, absence)); // neither letter nor SMS
    EnvoiSMS(GAR_Absence, absence, smsParents);
    Courrier(GAR_Retard, retard, lettreParents, Lundi);

    const TypeEnsembleGenresDestinataire parents = Ensemble({Responsables});
    const TypeEnsembleGenresDestinataire tous = 0xFFFF;
    EXPECT_EQ(Vecteur(S().GetCourriersPourDestinataires(absence, GAR_Absence, parents)), std::vector<uint32_t>{c1});
    EXPECT_EQ(Vecteur(S().GetCourriersPourDestinataires(absence, GAR_Absence, tous)), (std::vector<uint32_t>{c1, c2}));
    EXPECT_EQ(Vecteur(S().GetCourriersPourDestinataires(absence, GAR_Absence, 0)), std::vector<uint32_t>{});
    EXPECT_EQ(Vecteur(S().GetCourriersPourDestinatairesALaDate(absence, GAR_Absence, Lundi, tous)),
              std::vector<uint32_t>{c1});
    EXPECT_EQ(Vecteur(S().GetCourriersPourDestinatairesALaDate(absence, GAR_Absence, Mardi + 0.9, tous)),
              std::vector<uint32_t>{c2});

    const struct {
        uint32_t Absence, Retard, SMSAbsence, SMSRetard;
        TypeEnsembleGenresDestinataire Destinataires;
    } cas[] = {{1, 1, 1, 0, parents}, {1, 0, 0, 0, Ensemble({Eleves})}, {2, 1, 1, 0, tous}, {0, 0, 0, 0, 0}};
    for (const auto& k : cas) {
        EXPECT_EQ(S().NombreCourriersAbsence(absence, k.Destinataires), k.Absence) << k.Destinataires;
        EXPECT_EQ(S().ExisteCourrierAbsence(absence, k.Destinataires), k.Absence > 0) << k.Destinataires;
        EXPECT_EQ(S().NombreCourriersRetard(retard, k.Destinataires), k.Retard) << k.Destinataires;
        EXPECT_EQ(S().NombreSMSAbsence(absence, k.Destinataires), k.SMSAbsence) << k.Destinataires;
        EXPECT_EQ(S().ExisteSMSRetard(retard, k.Destinataires), k.SMSRetard > 0) << k.Destinataires;
    }
    // The same numbers under another kind are another event.
    EXPECT_EQ(S().NombreCourriersAbsenceInternat(absence, tous), 0u);
    EXPECT_EQ(Vecteur(S().GetNumerosParLettreType(lettreParents)).size(), 2u);
    EXPECT_EQ(Vecteur(S().GetNumerosParSMSType(smsParents)).size(), 1u);
}

TEST_F(SuiviAbsences, CourrierAvecReponse) {
    const uint32_t personnel = Brut<TypePersonnel>("Personnel");
    const uint32_t lettre = Lettre(Responsables);
    const uint32_t absence = Absence();
    Courrier(GAR_Absence, absence, lettre);
    TypeSuiviAbsenceRetard sansCourrier = Nouveau(GAR_Absence, absence);
    sansCourrier.Reponse.Date = Mardi; // a reply to no letter or SMS
    S().Creer(sansCourrier);
    EXPECT_FALSE(S().ExisteCourrierAvecReponse(absence, GAR_Absence));

    // Each part of a reply is enough.
    const auto reponses = {+[](TypeEchange& R, uint32_t) { R.Date = Mardi; },
                           +[](TypeEchange& R, uint32_t P) { R.NumeroPersonnel = P; },
                           +[](TypeEchange& R, uint32_t) { R.Interlocuteur = QStringLiteral("La mère"); }};
    for (auto remplir : reponses) {
        const uint32_t autre = Absence();
        TypeSuiviAbsenceRetard s = Nouveau(GAR_Absence, autre);
        s.NumeroLettreType = lettre;
        remplir(s.Reponse, personnel);
        S().Creer(s);
        EXPECT_TRUE(S().ExisteCourrierAvecReponse(autre, GAR_Absence));
    }
    EXPECT_EQ(Vecteur(S().GetNumerosParPersonnelReponse(personnel)).size(), 1u);
    EXPECT_EQ(Vecteur(S().GetNumerosParPersonnelEnvoi(personnel)).size(), 0u);
}

// --- Boarding absences

TEST_F(SuiviAbsences, AbsencesInternatSurPeriode) {
    const uint32_t eleve = Eleve();
    const uint32_t autre = Eleve();
    const uint32_t nuitLundi = AbsenceInternat(eleve, Lundi + 20 * Heure, Mardi + 8 * Heure);
    const uint32_t mercredi = AbsenceInternat(eleve, Mercredi, Mercredi + 12 * Heure);
    const uint32_t autreLundi = AbsenceInternat(autre, Lundi, Lundi + 22 * Heure);
    EXPECT_THROW(AbsenceInternat(eleve, Lundi + 20 * Heure, Mercredi), EExceptionCreationImpossible);
    EXPECT_THROW(AbsenceInternat(0, Lundi, Mardi), EExceptionReferencementInvalide);

    const struct {
        TDateTime Debut, Fin;
        std::vector<uint32_t> Attendues;
    } cas[] = {
        {Mardi + 8 * Heure, Mercredi, {nuitLundi, mercredi}}, // ends exactly at the start, starts exactly at the end
        {Mardi + 9 * Heure, Mercredi - Heure, {}},
        {Lundi, Lundi + 20 * Heure, {nuitLundi}},
        {Lundi, Lundi + 19 * Heure, {}},
    };
    for (const auto& k : cas)
        EXPECT_EQ(Vecteur(AI().GetAbsencesDeLEleveSurPeriode(eleve, k.Debut, k.Fin)), k.Attendues)
            << k.Debut << " " << k.Fin;
    EXPECT_EQ(AI().GetAbsenceEnCours(eleve, Mardi), nuitLundi);
    EXPECT_EQ(AI().GetAbsenceEnCours(eleve, Mardi + 9 * Heure), 0u);
    EXPECT_EQ(AI().GetNumeroParEleveEtDateDebut(eleve, Mercredi), mercredi);
    EXPECT_EQ(AI().GetNumeroParEleveEtDateDebut(eleve, Mercredi + Heure), 0u);
    EXPECT_EQ(Vecteur(AI().GetNumerosDeLEleve(eleve)), (std::vector<uint32_t>{nuitLundi, mercredi}));

    // Monday 20:00 to Tuesday 08:00 belongs to both days.
    EXPECT_EQ(Vecteur(AI().GetAbsencesDuJour(Lundi)), (std::vector<uint32_t>{autreLundi, nuitLundi}));
    EXPECT_EQ(Vecteur(AI().GetAbsencesDuJour(Mardi)), std::vector<uint32_t>{nuitLundi});
    EXPECT_EQ(Vecteur(AI().GetAbsencesDuJour(Mercredi)), std::vector<uint32_t>{mercredi});
    EXPECT_EQ(Vecteur(AI().GetAbsencesDuJour(Mercredi + 1)), std::vector<uint32_t>{});
}

TEST_F(SuiviAbsences, AbsencesInternatAvantApresEtPeriodeGlobale) {
    TypeDatePeriode periode;
    AI().GetPeriodeGlobale(periode);
    EXPECT_GT(periode.Debut, periode.Fin); // empty table: the initial values
    EXPECT_EQ(Vecteur(AI().GetAbsencesAvant(Mardi, true)), std::vector<uint32_t>{});

    const uint32_t eleve = Eleve();
    const uint32_t lundi = AbsenceInternat(eleve, Lundi + 20 * Heure, Mardi + 8 * Heure);
    const uint32_t mardi = AbsenceInternat(eleve, Mardi + 18 * Heure, Mardi + 23 * Heure);
    const uint32_t mercredi = AbsenceInternat(eleve, Mercredi, Mercredi + 5);
    const struct {
        bool Avant;
        bool Inclus;
        std::vector<uint32_t> Attendues;
    } cas[] = {
        {true, false, {lundi}},
        {true, true, {lundi, mardi}},
        {false, false, {mercredi}},
        {false, true, {mercredi, mardi}},
    };
    for (const auto& k : cas) {
        const TDateTime date = Mardi + 12 * Heure; // only its day counts
        EXPECT_EQ(Vecteur(k.Avant ? AI().GetAbsencesAvant(date, k.Inclus) : AI().GetAbsencesApres(date, k.Inclus)),
                  k.Attendues)
            << k.Avant << k.Inclus;
    }
    AI().GetPeriodeGlobale(periode);
    EXPECT_EQ(periode.Debut, Lundi + 20 * Heure);
    EXPECT_EQ(periode.Fin, Mercredi + 5);
}

TEST_F(SuiviAbsences, CouleurEtLecteurs) {
    TypeMotifAbsenceEleve m;
    m.Libelle = QStringLiteral("Maladie");
    m.Couleur = 0x0000FF;
    const uint32_t motif = Brut("MotifAbsenceEleve", m);
    const uint32_t eleve = Eleve();
    const uint32_t avecMotif = AbsenceInternat(eleve, Lundi, Mardi, motif);
    const uint32_t sansMotif = AbsenceInternat(eleve, Mardi, Mercredi);
    EXPECT_EQ(AI().GetCouleur(avecMotif), TColor(0x0000FF));
    EXPECT_EQ(AI().GetCouleur(sansMotif), TColor(0xFFFFFF));
    EXPECT_EQ(AI().GetCouleur(99), TColor(0xFFFFFF));
    EXPECT_EQ(AI().GetNumeroMotif(avecMotif), motif);
    EXPECT_EQ(AI().GetNumeroEleve(99), 0u);
    EXPECT_FALSE(AI().EstReglee(99));
    EXPECT_EQ(Vecteur(AI().GetNumerosParMotif(motif)), std::vector<uint32_t>{avecMotif});
    EXPECT_THROW(FBase.Table("MotifAbsenceEleve")->Supprimer(motif), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
