// Student absences and their reasons: defaults, the unique keys and
// references the store enforces, the overlap search over places (unsigned,
// an open absence running on), the per-student lookups, the label-to-origin
// conversion of the older layout and the absences to settle automatically.

#include "model/tables/TableAmb_AbsenceEleve.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_MotifAbsenceEleve.h"
#include "model/tables/TableAmb_RegimeSortie.h"
#include "model/tables/TableAmb_SMSType.h"
#include "model/tables/decl/TablesAmb.h"

#include "platform/rtl/Couleurs.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

constexpr uint32_t Ouverte = PlaceFinAbsenceOuverte;

class AbsencesEleves : public ::testing::Test {
protected:
    AbsencesEleves() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}) {
        TypeRegimeSortie r;
        auto& regimes = FBase.Xi<TXiRegimeSortie>("RegimeSortie");
        regimes.SetNumeroRegimeSortieParDefaut(regimes.Creer(r));
        FAuthentifiant = Authentifiant(GAut_Amberon);
        FAuthentifiantENT = Authentifiant(GAut_ENT);
    }

    TXiMotifAbsenceEleve& Motifs() { return FBase.Xi<TXiMotifAbsenceEleve>("MotifAbsenceEleve"); }
    TXiAbsenceEleve& Absences() { return FBase.Xi<TXiAbsenceEleve>("AbsenceEleve"); }

    uint32_t Authentifiant(TypeGenreAuthentifiant AGenre) {
        auto& t = FBase.Xi<TXiAuthentifiant>("Authentifiant");
        TypeAuthentifiant a;
        t.InitialiserAuthentifiant(GConnex_Eleves, AGenre, a);
        a.Login.SetEnClair(QStringLiteral("eleves"));
        return t.Creer(a);
    }
    uint32_t Eleve(const QString& ANom) {
        auto& t = FBase.Xi<TXiEleve>("Eleve");
        TypeEleve e;
        t.InitialiserArticle(e);
        e.Nom = ANom;
        e.NumeroAuthentifiant = FAuthentifiant;
        e.NumeroAuthentifiantENT = FAuthentifiantENT;
        return t.Creer(e);
    }
    TypeMotifAbsenceEleve NouveauMotif(const QString& ALibelle,
                                       TypeOrigineCreationMotifAbsenceEleve AOrigine = OCMAE_Utilisateur) {
        TypeMotifAbsenceEleve m;
        Motifs().InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.OrigineCreation = AOrigine;
        return m;
    }
    uint32_t Motif(const QString& ALibelle, TypeOrigineCreationMotifAbsenceEleve AOrigine = OCMAE_Utilisateur) {
        return Motifs().Creer(NouveauMotif(ALibelle, AOrigine));
    }
    TypeAbsenceEleve NouvelleAbsence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin) {
        TypeAbsenceEleve a;
        Absences().InitialiserArticle(a);
        a.NumeroEleve = AEleve;
        a.PlaceDebut = ADebut;
        a.PlaceFin = AFin;
        return a;
    }
    uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin, uint32_t AMotif = 0, bool AReglee = false,
                     bool AMotifRecevable = false) {
        TypeAbsenceEleve a = NouvelleAbsence(AEleve, ADebut, AFin);
        a.NumeroMotif = AMotif;
        a.Reglee = AReglee;
        a.MotifRecevable = AMotifRecevable;
        return Absences().Creer(a);
    }

    essai::TBaseDeclaree FBase;
    uint32_t FAuthentifiant = 0;
    uint32_t FAuthentifiantENT = 0;
};

// --- Reasons

TEST_F(AbsencesEleves, MotifNeuf) {
    TypeMotifAbsenceEleve m;
    m.Couleur = 7;
    m.NumeroLettreType = 3;
    m.Recevable = true;
    Motifs().InitialiserArticle(m);
    EXPECT_EQ(m.Couleur, 0x0000FFFF); // yellow
    EXPECT_EQ(m.NumeroLettreType, 0u);
    EXPECT_EQ(m.NumeroSMSType, 0u);
    EXPECT_FALSE(m.Recevable);
    EXPECT_FALSE(m.ADispositionParents);
    EXPECT_EQ(m.OrigineCreation, OCMAE_Utilisateur);
}

TEST_F(AbsencesEleves, LibelleUniqueSansCasse) {
    const uint32_t maladie = Motif(QStringLiteral("Maladie"));
    EXPECT_THROW(Motif(QStringLiteral("MALADIE")), EExceptionCreationImpossible);
    EXPECT_EQ(Motifs().GetNumeroParLibelle(QStringLiteral("maladie")), maladie);
    EXPECT_EQ(Motifs().GetNumeroParLibelle(QStringLiteral("Malade")), 0u);
}

TEST_F(AbsencesEleves, UnSeulMotifParOrigineExemple) {
    const uint32_t a = Motif(QStringLiteral("Mien"));
    const uint32_t b = Motif(QStringLiteral("Autre mien"));
    const uint32_t visite = Motif(QStringLiteral("Visite médicale"), OCMAE_Expl_VisiteMedicale);
    EXPECT_THROW(Motif(QStringLiteral("Autre visite"), OCMAE_Expl_VisiteMedicale), EExceptionCreationImpossible);
    // The user's reasons stay out of the origin index.
    TypeMotifAbsenceEleve cle;
    cle.OrigineCreation = OCMAE_Utilisateur;
    EXPECT_EQ(Motifs().IndexOrigineCreation()->CompterEgaux(cle), 0u);
    cle.OrigineCreation = OCMAE_Expl_VisiteMedicale;
    EXPECT_EQ(Motifs().IndexOrigineCreation()->ChercherPremier(cle), visite);
    EXPECT_NE(a, b);
    // An example reason can be removed like the user's own.
    EXPECT_TRUE(Motifs().EstSupprimable(visite));
}

TEST_F(AbsencesEleves, ValeursDUnMotifAbsent) {
    TypeMotifAbsenceEleve m = NouveauMotif(QStringLiteral("Dispense de sport"));
    m.Couleur = 0x123456;
    m.Dispense = true;
    const uint32_t n = Motifs().Creer(m);
    EXPECT_EQ(Motifs().GetCouleur(n), 0x123456);
    EXPECT_TRUE(Motifs().GetDispense(n));
    EXPECT_EQ(Motifs().GetCouleur(0), clWhite);
    EXPECT_FALSE(Motifs().GetDispense(0));

    const struct {
        uint32_t numero;
        bool avecInconnu;
        const char* attendu;
    } cas[] = {
        {n, false, "Dispense de sport"},         {n, true, "Dispense de sport"},
        {0, true, "Motif non encore connu"},     {0, false, ""},
        {n + 1, true, "Motif non encore connu"},
    };
    for (const auto& c : cas) {
        QString libelle = QStringLiteral("reste");
        Motifs().GetLibelle(c.numero, c.avecInconnu, libelle);
        EXPECT_EQ(libelle, QString::fromUtf8(c.attendu)) << c.numero << " " << c.avecInconnu;
    }
}

TEST(MotifsAbsenceEleve, OrigineCreationDeLibelle) {
    const struct {
        const char* libelle;
        TypeOrigineCreationMotifAbsenceEleve attendu;
    } cas[] = {
        {"INFIRMERIE", OCMAE_Expl_Infirmerie},
        {"infirmerie", OCMAE_Expl_Infirmerie},
        {"Maladie sans certificat", OCMAE_Expl_MaladieSansCertificat},
        {"CONVOCATION ADMINISTRATIV", OCMAE_Expl_ConvocationAdministrative},
        {"CONVOCATION ADMINISTRATIVE", OCMAE_Utilisateur}, // only the 25-character text matches
        {"REUNION (AUTRE)", OCMAE_Expl_ReunionAutre},
        {"SORTIE SCOLAIRE OU PEDAGO", OCMAE_Expl_SortieScolaire},
        {"STAGE EN ENTREPRISE", OCMAE_Expl_StageEntreprise},
        {"INFIRMERIE ", OCMAE_Utilisateur},
        {"", OCMAE_Utilisateur},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TXiMotifAbsenceEleve::OrigineCreationDeLibelle(QString::fromUtf8(c.libelle)), c.attendu) << c.libelle;
}

TEST_F(AbsencesEleves, MotifsParModeleSMS) {
    auto& sms = FBase.Xi<TXiSMSType>("SMSTypeCP");
    TypeSMSTypeCP s;
    sms.InitialiserArticle(s);
    s.Libelle = QStringLiteral("Absence");
    const uint32_t modele = sms.Creer(s);
    TypeMotifAbsenceEleve m = NouveauMotif(QStringLiteral("Maladie"));
    m.NumeroSMSType = modele;
    const uint32_t maladie = Motifs().Creer(m);
    Motif(QStringLiteral("Divers"));
    TCardinalDynArray numeros;
    Motifs().GetNumerosParNumeroSMSType(modele, numeros);
    EXPECT_EQ(Vecteur(numeros), std::vector<uint32_t>{maladie});
    Motifs().GetNumerosParNumeroLettreType(1, numeros);
    EXPECT_TRUE(numeros.empty());
    EXPECT_THROW(sms.Supprimer(modele), EExceptionReferencementArticleSurSuppression);
    m.NumeroSMSType = 99;
    m.Libelle = QStringLiteral("Autre");
    EXPECT_THROW(Motifs().Creer(m), EExceptionReferencementInvalide);
}

// --- Absences

TEST_F(AbsencesEleves, AbsenceNeuve) {
    TypeAbsenceEleve a;
    a.NumeroMotif = 4;
    a.StatutSignalement = SignalementAcademie;
    a.DTSignalementFamille = 45000;
    a.Reglee = true;
    Absences().InitialiserArticle(a);
    EXPECT_TRUE(a.HorsEtablissement);
    EXPECT_EQ(a.NumeroMotif, 0u);
    EXPECT_EQ(a.StatutSignalement, AucunSignalement);
    EXPECT_EQ(a.DTSignalementFamille, 0);
    EXPECT_FALSE(a.Reglee);
}

TEST_F(AbsencesEleves, ReferencesEtClesRefusees) {
    const uint32_t eleve = Eleve(QStringLiteral("Martin"));
    const uint32_t motif = Motif(QStringLiteral("Maladie"));
    Absence(eleve, 10, 12, motif);
    EXPECT_THROW(Absence(eleve, 10, 20), EExceptionCreationImpossible); // same student, same start
    EXPECT_NO_THROW(Absence(eleve, 11, 20));

    const struct {
        const char* nom;
        void (*changer)(TypeAbsenceEleve&);
    } cas[] = {
        {"sans élève", [](TypeAbsenceEleve& a) { a.NumeroEleve = 0; }},
        {"élève inexistant", [](TypeAbsenceEleve& a) { a.NumeroEleve = 99; }},
        {"motif inexistant", [](TypeAbsenceEleve& a) { a.NumeroMotif = 99; }},
        {"motif des parents inexistant", [](TypeAbsenceEleve& a) { a.NumeroMotifParent = 99; }},
        {"professeur inexistant", [](TypeAbsenceEleve& a) { a.NumeroProfesseur = 99; }},
        {"modèle de lettre inexistant", [](TypeAbsenceEleve& a) { a.NumeroLettreTypeEntreprise = 99; }},
        {"modèle de SMS inexistant", [](TypeAbsenceEleve& a) { a.NumeroSMSType = 99; }},
    };
    for (const auto& c : cas) {
        TypeAbsenceEleve a = NouvelleAbsence(eleve, 50, 60);
        c.changer(a);
        EXPECT_THROW(Absences().Creer(a), EExceptionReferencementInvalide) << c.nom;
    }
    // A reason or a student still named by an absence stays.
    EXPECT_THROW(Motifs().Supprimer(motif), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Xi<TXiEleve>("Eleve").Supprimer(eleve), EExceptionReferencementArticleSurSuppression);
}

TEST_F(AbsencesEleves, AbsencesSurIntervalle) {
    const uint32_t martin = Eleve(QStringLiteral("Martin"));
    const uint32_t durand = Eleve(QStringLiteral("Durand"));
    // Created out of order: the results follow the start places.
    const uint32_t ouverte = Absence(martin, 30, Ouverte);
    const uint32_t premiere = Absence(martin, 10, 12);
    const uint32_t seconde = Absence(martin, 20, 25);
    const uint32_t autre = Absence(durand, 11, 11);

    const struct {
        uint32_t eleve, debut, fin;
        std::vector<uint32_t> attendu;
    } cas[] = {
        {martin, 0, 9, {}},
        {martin, 12, 15, {premiere}}, // ends exactly at the start of the interval
        {martin, 5, 10, {premiere}},  // starts exactly at its end
        {martin, 13, 19, {}},
        {martin, 26, 29, {}},
        {martin, 0, 100, {premiere, seconde, ouverte}},
        {martin, 30, 30, {ouverte}}, // the open absence from its start on
        {martin, 1000, 2000, {ouverte}},
        {martin, 0, 0xFFFFFFFFu, {premiere, seconde, ouverte}},
        {martin, 0xFFFFFFF0u, 0xFFFFFFFFu, {ouverte}}, // unsigned: no wrap to negative places
        {durand, 0, 100, {autre}},
        {durand + 1, 0, 100, {}},
    };
    for (const auto& c : cas) {
        TCardinalDynArray numeros;
        Absences().GetNumerosSurIntervalle(c.eleve, c.debut, c.fin, numeros);
        EXPECT_EQ(Vecteur(numeros), c.attendu) << c.eleve << " " << c.debut << ".." << c.fin;
        EXPECT_EQ(Absences().NombreSurIntervalle(c.eleve, c.debut, c.fin), c.attendu.size());
    }
}

TEST_F(AbsencesEleves, AbsencesDUnEleve) {
    const uint32_t martin = Eleve(QStringLiteral("Martin"));
    const uint32_t durand = Eleve(QStringLiteral("Durand"));
    const uint32_t sansAbsence = Eleve(QStringLiteral("Petit"));
    const uint32_t tard = Absence(martin, 40, Ouverte);
    const uint32_t tot = Absence(martin, 10, 12);
    const uint32_t milieu = Absence(martin, 20, Ouverte);
    Absence(durand, 50, 60);

    TCardinalDynArray numeros;
    Absences().GetNumerosParNumeroEleve(martin, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{tot, milieu, tard}));
    EXPECT_EQ(Absences().GetNumeroParEleveEtPlaceDebut(martin, 20), milieu);
    EXPECT_EQ(Absences().GetNumeroParEleveEtPlaceDebut(martin, 21), 0u);
    EXPECT_EQ(Absences().GetNumeroParEleveEtPlaceDebut(durand, 20), 0u);

    EXPECT_EQ(Absences().GetDerniereAbsence(martin), tard);
    EXPECT_EQ(Absences().GetPlaceDebutDerniereAbsence(martin), 40u);
    EXPECT_EQ(Absences().GetAbsenceOuverte(martin), milieu); // the first open one by start
    EXPECT_EQ(Absences().GetAbsenceOuverte(durand), 0u);
    EXPECT_EQ(Absences().GetDerniereAbsence(sansAbsence), 0u);
    EXPECT_EQ(Absences().GetPlaceDebutDerniereAbsence(sansAbsence), 0u);
    EXPECT_EQ(Absences().GetAbsenceOuverte(sansAbsence), 0u);
}

TEST_F(AbsencesEleves, ValeursDUneAbsence) {
    const uint32_t eleve = Eleve(QStringLiteral("Martin"));
    TypeMotifAbsenceEleve m = NouveauMotif(QStringLiteral("Dispense"));
    m.Couleur = 0x00FF00;
    m.Dispense = true;
    const uint32_t motif = Motifs().Creer(m);
    const uint32_t avecMotif = Absence(eleve, 10, Ouverte, motif);
    const uint32_t sansMotif = Absence(eleve, 20, 22);
    const uint32_t inexistante = sansMotif + 1;

    EXPECT_TRUE(Absences().EstSansFin(avecMotif));
    EXPECT_FALSE(Absences().EstSansFin(sansMotif));
    EXPECT_FALSE(Absences().EstSansFin(inexistante));
    EXPECT_EQ(Absences().GetCouleurMotif(avecMotif), 0x00FF00);
    EXPECT_EQ(Absences().GetCouleurMotif(sansMotif), clWhite);
    EXPECT_EQ(Absences().GetCouleurMotif(inexistante), clWhite);
    EXPECT_TRUE(Absences().EstMotifDispense(avecMotif));
    EXPECT_FALSE(Absences().EstMotifDispense(sansMotif));
    EXPECT_FALSE(Absences().EstMotifDispense(inexistante));
    EXPECT_EQ(Absences().GetNumeroMotif(avecMotif), motif);
    EXPECT_EQ(Absences().GetPlaceDebut(inexistante), 0u);
    EXPECT_EQ(Absences().GetNumeroEleve(inexistante), 0u);
    EXPECT_FALSE(Absences().GetHorsEtablissement(inexistante));
    EXPECT_TRUE(Absences().GetHorsEtablissement(sansMotif));

    QString libelle = QStringLiteral("reste");
    Absences().GetLibelleMotif(avecMotif, libelle);
    EXPECT_EQ(libelle, QStringLiteral("Dispense"));
    Absences().GetLibelleMotif(sansMotif, libelle);
    EXPECT_EQ(libelle, QString());
    libelle = QStringLiteral("reste");
    Absences().GetLibelleMotif(inexistante, libelle);
    EXPECT_EQ(libelle, QString());

    TCardinalDynArray numeros;
    Absences().GetNumerosParNumeroMotif(motif, numeros);
    EXPECT_EQ(Vecteur(numeros), std::vector<uint32_t>{avecMotif});
}

TEST_F(AbsencesEleves, AbsencesARegler) {
    const uint32_t eleve = Eleve(QStringLiteral("Martin"));
    TypeMotifAbsenceEleve m = NouveauMotif(QStringLiteral("Maladie"));
    m.Recevable = true;
    const uint32_t recevable = Motifs().Creer(m);
    const uint32_t nonRecevable = Motif(QStringLiteral("Sans excuse"));

    const uint32_t parMotif = Absence(eleve, 1, 1, recevable);
    const uint32_t parMotifReglee = Absence(eleve, 2, 2, recevable, true);
    const uint32_t parDrapeau = Absence(eleve, 3, 3, 0, false, true);
    const uint32_t lesDeux = Absence(eleve, 4, 4, recevable, false, true);
    const uint32_t parDrapeauReglee = Absence(eleve, 5, 5, 0, true, true);
    Absence(eleve, 6, 6, nonRecevable);
    Absence(eleve, 7, 7);

    TypeEnsembleCardinal numeros;
    Absences().GetNumerosMotifRecevable(true, numeros);
    EXPECT_EQ(Vecteur(numeros.GetItems()), (std::vector<uint32_t>{parMotif, parDrapeau, lesDeux}));
    Absences().GetNumerosMotifRecevable(false, numeros);
    EXPECT_EQ(Vecteur(numeros.GetItems()),
              (std::vector<uint32_t>{parMotif, parMotifReglee, parDrapeau, lesDeux, parDrapeauReglee}));
}

} // namespace
} // namespace vsm
