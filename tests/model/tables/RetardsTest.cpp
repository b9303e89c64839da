// Student lateness and its reasons: defaults, the example reasons (neither
// unique by origin nor locked), the values of a missing reason or lateness,
// the keys and references the store enforces, the lookups over places (one
// bound included or excluded, unsigned places), and the common reason and
// length of several students at one place.

#include "model/tables/TableAmb_MotifRetard.h"
#include "model/tables/TableAmb_NaturePunition.h"
#include "model/tables/TableAmb_Punition.h"
#include "model/tables/TableAmb_Retard.h"
#include "model/tables/TableAmb_SMSType.h"
#include "model/tables/decl/TablesAmb.h"

#include "platform/rtl/Couleurs.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

using OrigineMotif = TypeOrigineCreationMotifRetard;

TCardinalDynArray Tableau(const std::vector<uint32_t>& A) { return TCardinalDynArray(std::span<const uint32_t>(A)); }

class Retards : public ::testing::Test {
protected:
    Retards() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}), FArticles(FBase) {}

    TXiMotifRetard& Motifs() { return FBase.Xi<TXiMotifRetard>("MotifRetard"); }
    TXiRetard& R() { return FBase.Xi<TXiRetard>("Retard"); }

    uint32_t Eleve(const QString& ANom) { return FArticles.Eleve(ANom); }
    TypeMotifRetard NouveauMotif(const QString& ALibelle,
                                 TypeOrigineCreationMotifRetard AOrigine = OrigineMotif::OCMR_Utilisateur) {
        TypeMotifRetard m;
        Motifs().InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.OrigineCreation = AOrigine;
        return m;
    }
    uint32_t Motif(const QString& ALibelle, TypeOrigineCreationMotifRetard AOrigine = OrigineMotif::OCMR_Utilisateur) {
        return Motifs().Creer(NouveauMotif(ALibelle, AOrigine));
    }
    uint32_t MotifDispense(const QString& ALibelle) {
        TypeMotifRetard m = NouveauMotif(ALibelle);
        m.Dispense = true;
        return Motifs().Creer(m);
    }
    TypeRetard Nouveau(uint32_t AEleve, uint32_t APlace) {
        TypeRetard r;
        R().InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.Place = APlace;
        return r;
    }
    uint32_t Retard(uint32_t AEleve, uint32_t APlace, uint32_t AMotif = 0, uint32_t ADuree = 0) {
        TypeRetard r = Nouveau(AEleve, APlace);
        r.NumeroMotif = AMotif;
        r.Duree = ADuree;
        return R().Creer(r);
    }

    essai::TBaseDeclaree FBase;
    essai::TArticlesMinimaux FArticles;
};

// --- Reasons

TEST_F(Retards, MotifEtRetardNeufs) {
    TypeMotifRetard m;
    m.OrigineCreation = OrigineMotif::OCMR_Expl_Divers;
    m.Couleur = 7;
    m.NumeroSMSType = 3;
    m.ADispositionParents = true;
    Motifs().InitialiserArticle(m);
    EXPECT_EQ(m.OrigineCreation, OrigineMotif::OCMR_Utilisateur);
    EXPECT_EQ(m.Couleur, 0x0000FFFF); // yellow
    EXPECT_EQ(m.NumeroLettreType, 0u);
    EXPECT_EQ(m.NumeroSMSType, 0u);
    EXPECT_FALSE(m.ADispositionParents);

    TypeRetard r;
    r.NumeroMotif = 2;
    r.NumeroMotifParent = 2;
    r.NumeroPunition = 5;
    r.Duree = 10;
    r.Justification = QStringLiteral("bus");
    R().InitialiserArticle(r);
    EXPECT_EQ(r.NumeroMotif, 0u);
    EXPECT_EQ(r.NumeroMotifParent, 0u);
    EXPECT_EQ(r.NumeroPunition, 0u);
    EXPECT_EQ(r.Duree, 0u);
    EXPECT_TRUE(r.Justification.isEmpty());
}

TEST_F(Retards, LibelleUniqueSansCasse) {
    const uint32_t reveil = Motif(QStringLiteral("Réveil"));
    EXPECT_THROW(Motif(QStringLiteral("RÉVEIL")), EExceptionCreationImpossible);
    EXPECT_EQ(Motifs().GetNumeroParLibelle(QStringLiteral("réveil")), reveil);
    EXPECT_EQ(Motifs().GetNumeroParLibelle(QStringLiteral("Réveil ")), 0u);
}

TEST_F(Retards, MotifsExemplesNiUniquesNiProteges) {
    // Two reasons of one example origin are both accepted: the origin index keeps none.
    const uint32_t divers = Motif(QStringLiteral("Divers"), OrigineMotif::OCMR_Expl_Divers);
    const uint32_t autreDivers = Motif(QStringLiteral("Autres"), OrigineMotif::OCMR_Expl_Divers);
    TypeMotifRetard cle;
    cle.OrigineCreation = OrigineMotif::OCMR_Expl_Divers;
    EXPECT_EQ(Motifs().IndexOrigineCreation()->CompterEgaux(cle), 0u);
    EXPECT_NE(divers, autreDivers);

    for (int origine = int(OrigineMotif::OCMR_Utilisateur); origine <= int(OrigineMotif::OCMR_Expl_SansExcuses);
         ++origine) {
        const uint32_t n = Motif(QStringLiteral("Motif %1").arg(origine), OrigineMotif(origine));
        EXPECT_TRUE(Motifs().EstModifiable(n)) << origine;
        EXPECT_TRUE(Motifs().EstSupprimable(n)) << origine;
    }
    EXPECT_FALSE(Motifs().EstModifiable(0));
    EXPECT_FALSE(Motifs().EstSupprimable(999));

    Motifs().Supprimer(divers);
    EXPECT_EQ(Motifs().GetNumeroParLibelle(QStringLiteral("Divers")), 0u);
}

TEST_F(Retards, ValeursDUnMotif) {
    TypeMotifRetard m = NouveauMotif(QStringLiteral("Dispense de sport"));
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

TEST(MotifsRetard, OrigineCreationDeLibelle) {
    const struct {
        const char* libelle;
        TypeOrigineCreationMotifRetard attendu;
    } cas[] = {
        {"CONVOCATION ADMINISTRATIVE", OrigineMotif::OCMR_Expl_ConvocationAdministrative},
        {"CONVOCATION ADMINISTRATIV", OrigineMotif::OCMR_Utilisateur}, // the whole text here, unlike the absences
        {"divers", OrigineMotif::OCMR_Expl_Divers},
        {"Probleme de reveil", OrigineMotif::OCMR_Expl_ProblemeDeReveil},
        {"RAISONS FAMILIALES", OrigineMotif::OCMR_Expl_RaisonFamilliale},
        {"RAISON FAMILIALE", OrigineMotif::OCMR_Utilisateur},
        {"RDV MEDECIN SCOLAIRE", OrigineMotif::OCMR_Expl_RDVMedecinScolaire},
        {"REUNION (AUTRE)", OrigineMotif::OCMR_Expl_ReunionAutre},
        {"REUNION DELEGUE", OrigineMotif::OCMR_Expl_ReunionDelegues},
        {"REUNION DELEGUES", OrigineMotif::OCMR_Utilisateur},
        {"SANS EXCUSES", OrigineMotif::OCMR_Expl_SansExcuses},
        {"DIVERS ", OrigineMotif::OCMR_Utilisateur},
        {"", OrigineMotif::OCMR_Utilisateur},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TXiMotifRetard::OrigineCreationDeLibelle(QString::fromUtf8(c.libelle)), c.attendu) << c.libelle;
}

TEST_F(Retards, MotifsParModele) {
    auto& sms = FBase.Xi<TXiSMSType>("SMSTypeCP");
    TypeSMSTypeCP s;
    sms.InitialiserArticle(s);
    s.Libelle = QStringLiteral("Retard");
    const uint32_t modele = sms.Creer(s);
    TypeMotifRetard m = NouveauMotif(QStringLiteral("Transport"));
    m.NumeroSMSType = modele;
    const uint32_t transport = Motifs().Creer(m);
    Motif(QStringLiteral("Divers"));
    TCardinalDynArray numeros;
    Motifs().GetNumerosParNumeroSMSType(modele, numeros);
    EXPECT_EQ(Vecteur(numeros), std::vector<uint32_t>{transport});
    Motifs().GetNumerosParNumeroLettreType(1, numeros);
    EXPECT_TRUE(numeros.empty());
    EXPECT_THROW(sms.Supprimer(modele), EExceptionReferencementArticleSurSuppression);
    m.Libelle = QStringLiteral("Autre");
    m.NumeroLettreType = 99;
    EXPECT_THROW(Motifs().Creer(m), EExceptionReferencementInvalide);
}

// --- Lateness

TEST_F(Retards, ReferencesEtClesRefusees) {
    const uint32_t eleve = Eleve(QStringLiteral("Martin"));
    const uint32_t motif = Motif(QStringLiteral("Transport"));
    Retard(eleve, 10, motif);
    EXPECT_THROW(Retard(eleve, 10), EExceptionCreationImpossible); // same student, same place
    EXPECT_NO_THROW(Retard(eleve, 11));
    EXPECT_NO_THROW(Retard(Eleve(QStringLiteral("Durand")), 10));

    const struct {
        const char* nom;
        void (*changer)(TypeRetard&);
    } cas[] = {
        {"sans élève", [](TypeRetard& r) { r.NumeroEleve = 0; }},
        {"élève inexistant", [](TypeRetard& r) { r.NumeroEleve = 99; }},
        {"motif inexistant", [](TypeRetard& r) { r.NumeroMotif = 99; }},
        {"motif des parents inexistant", [](TypeRetard& r) { r.NumeroMotifParent = 99; }},
        {"professeur inexistant", [](TypeRetard& r) { r.NumeroProfesseur = 99; }},
        {"punition inexistante", [](TypeRetard& r) { r.NumeroPunition = 99; }},
        {"modèle de lettre inexistant", [](TypeRetard& r) { r.NumeroLettreType = 99; }},
        {"modèle de lettre à l'entreprise inexistant", [](TypeRetard& r) { r.NumeroLettreTypeEntreprise = 99; }},
        {"modèle de SMS inexistant", [](TypeRetard& r) { r.NumeroSMSType = 99; }},
    };
    for (const auto& c : cas) {
        TypeRetard r = Nouveau(eleve, 50);
        c.changer(r);
        EXPECT_THROW(R().Creer(r), EExceptionReferencementInvalide) << c.nom;
    }
    EXPECT_THROW(Motifs().Supprimer(motif), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Xi<TXiEleve>("Eleve").Supprimer(eleve), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Retards, PunitionDUnRetard) {
    const uint32_t eleve = Eleve(QStringLiteral("Martin"));
    auto& natures = FBase.Xi<TXiNaturePunition>("NaturePunition");
    TypeNaturePunition n;
    natures.InitialiserArticle(n);
    n.Libelle = QStringLiteral("Retenue");
    n.GenrePunition = GP_Retenues;
    TypePunition p;
    FBase.Xi<TXiPunition>("Punition").InitialiserArticle(p);
    p.NumeroEleve = eleve;
    p.NumeroNaturePunition = natures.Creer(n);
    const uint32_t punition = FBase.Xi<TXiPunition>("Punition").Creer(p);

    TypeRetard r = Nouveau(eleve, 10);
    r.NumeroPunition = punition;
    const uint32_t retard = R().Creer(r);
    Retard(eleve, 11);
    TCardinalDynArray numeros;
    R().GetNumerosParNumeroPunition(punition, numeros);
    EXPECT_EQ(Vecteur(numeros), std::vector<uint32_t>{retard});
    EXPECT_THROW(FBase.Xi<TXiPunition>("Punition").Supprimer(punition), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Retards, RetardsDUnEleve) {
    const uint32_t martin = Eleve(QStringLiteral("Martin"));
    const uint32_t durand = Eleve(QStringLiteral("Durand"));
    const uint32_t sansRetard = Eleve(QStringLiteral("Petit"));
    // Created out of order: the results follow the places.
    const uint32_t tard = Retard(martin, 40);
    const uint32_t tot = Retard(martin, 10);
    const uint32_t milieu = Retard(martin, 20);
    Retard(durand, 50);

    TCardinalDynArray numeros;
    R().GetNumerosParNumeroEleve(martin, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{tot, milieu, tard}));
    EXPECT_EQ(R().GetNumeroParEleveEtPlace(martin, 20), milieu);
    EXPECT_EQ(R().GetNumeroParEleveEtPlace(martin, 21), 0u);
    EXPECT_EQ(R().GetNumeroParEleveEtPlace(durand, 20), 0u);
    EXPECT_EQ(R().GetDernierRetard(martin), tard);
    EXPECT_EQ(R().GetPlaceDernierRetard(martin), 40u);
    EXPECT_EQ(R().GetDernierRetard(sansRetard), 0u);
    EXPECT_EQ(R().GetPlaceDernierRetard(sansRetard), 0u);
}

TEST_F(Retards, RetardsSurIntervalle) {
    const uint32_t martin = Eleve(QStringLiteral("Martin"));
    const uint32_t durand = Eleve(QStringLiteral("Durand"));
    const uint32_t dispense = MotifDispense(QStringLiteral("Dispense"));
    const uint32_t transport = Motif(QStringLiteral("Transport"));
    const uint32_t trente = Retard(martin, 30, transport);
    const uint32_t dix = Retard(martin, 10);
    const uint32_t vingt = Retard(martin, 20, dispense);
    const uint32_t haut = Retard(martin, 0xFFFFFFF0u);
    const uint32_t autre = Retard(durand, 15);

    const struct {
        uint32_t eleve, debut, fin;
        bool sansDispense;
        std::vector<uint32_t> attendu;
    } cas[] = {
        {martin, 10, 30, false, {dix, vingt, trente}}, // both bounds included
        {martin, 11, 29, false, {vingt}},
        {martin, 10, 30, true, {dix, trente}}, // the exempting reason left out
        {martin, 20, 20, true, {}},
        {martin, 31, 100, false, {}},
        {martin, 0, 0xFFFFFFFFu, false, {dix, vingt, trente, haut}}, // unsigned places
        {martin, 30, 10, false, {}},
        {durand, 0, 100, false, {autre}},
        {durand + 1, 0, 100, false, {}},
    };
    for (const auto& c : cas) {
        TCardinalDynArray numeros;
        R().GetNumerosSurIntervalle(c.eleve, c.debut, c.fin, c.sansDispense, numeros);
        EXPECT_EQ(Vecteur(numeros), c.attendu) << c.eleve << " " << c.debut << ".." << c.fin << " " << c.sansDispense;
        EXPECT_EQ(R().NombreSurIntervalle(c.eleve, c.debut, c.fin, c.sansDispense), c.attendu.size());
    }
}

TEST_F(Retards, RetardsEntrePlaces) {
    const uint32_t martin = Eleve(QStringLiteral("Martin"));
    const uint32_t durand = Eleve(QStringLiteral("Durand"));
    const uint32_t m20 = Retard(martin, 20);
    const uint32_t d10 = Retard(durand, 10);
    const uint32_t m10 = Retard(martin, 10);
    const uint32_t d30 = Retard(durand, 30);
    const uint32_t haut = Retard(durand, 0xFFFFFFF0u);

    const struct {
        uint32_t debut, fin;
        std::vector<uint32_t> attendu;
    } cas[] = {
        {10, 30, {d10, m10, m20}}, // the first bound included, the last excluded; equal places by number
        {11, 31, {m20, d30}},
        {0, 10, {}},
        {20, 20, {}},
        {30, 10, {}},
        {0, 0xFFFFFFFFu, {d10, m10, m20, d30, haut}}, // unsigned places
    };
    for (const auto& c : cas) {
        TCardinalDynArray numeros;
        R().GetNumerosEntrePlaces(c.debut, c.fin, numeros);
        EXPECT_EQ(Vecteur(numeros), c.attendu) << c.debut << ".." << c.fin;
    }
}

TEST_F(Retards, ValeursDUnRetard) {
    const uint32_t eleve = Eleve(QStringLiteral("Martin"));
    TypeMotifRetard m = NouveauMotif(QStringLiteral("Dispense"));
    m.Couleur = 0x00FF00;
    m.Dispense = true;
    const uint32_t motif = Motifs().Creer(m);
    TypeRetard r = Nouveau(eleve, 10);
    r.NumeroMotif = motif;
    r.Duree = 15;
    r.Regle = true;
    r.DateEcheance = 46000;
    const uint32_t avecMotif = R().Creer(r);
    const uint32_t sansMotif = Retard(eleve, 20);
    const uint32_t inexistant = sansMotif + 1;

    EXPECT_EQ(R().GetPlace(avecMotif), 10u);
    EXPECT_EQ(R().GetDuree(avecMotif), 15u);
    EXPECT_TRUE(R().GetRegle(avecMotif));
    EXPECT_EQ(R().GetDateEcheance(avecMotif), 46000);
    EXPECT_EQ(R().GetNumeroMotif(avecMotif), motif);
    EXPECT_EQ(R().GetNumeroEleve(avecMotif), eleve);
    EXPECT_TRUE(R().EstMotifDispense(avecMotif));
    EXPECT_FALSE(R().EstMotifDispense(sansMotif));
    EXPECT_EQ(R().GetCouleurMotif(avecMotif), 0x00FF00);
    EXPECT_EQ(R().GetCouleurMotif(sansMotif), clWhite);

    // A missing lateness answers the empty values.
    EXPECT_EQ(R().GetPlace(inexistant), 0u);
    EXPECT_EQ(R().GetDuree(inexistant), 0u);
    EXPECT_FALSE(R().EstMotifDispense(inexistant));
    EXPECT_EQ(R().GetNumeroMotif(inexistant), 0u);
    EXPECT_EQ(R().GetCouleurMotif(inexistant), clWhite);
    EXPECT_FALSE(R().GetRegle(inexistant));
    EXPECT_EQ(R().GetNumeroEleve(inexistant), 0u);
    EXPECT_EQ(R().GetNumeroLettreType(inexistant), 0u);
    EXPECT_EQ(R().GetNumeroSMSType(inexistant), 0u);
    EXPECT_EQ(R().GetDateEcheance(inexistant), 0);

    TCardinalDynArray numeros;
    R().GetNumerosParNumeroMotif(motif, numeros);
    EXPECT_EQ(Vecteur(numeros), std::vector<uint32_t>{avecMotif});
}

// --- Several students at one place

TEST_F(Retards, RetardsDeplusieursEleves) {
    const uint32_t martin = Eleve(QStringLiteral("Martin"));
    const uint32_t durand = Eleve(QStringLiteral("Durand"));
    const uint32_t petit = Eleve(QStringLiteral("Petit"));
    const uint32_t rm = Retard(martin, 10);
    const uint32_t rd = Retard(durand, 10);
    Retard(petit, 11);

    TCardinalDynArray numeros;
    R().GetNumerosParElevesEtPlace(Tableau({durand, petit, martin, durand}), 10, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{rd, rm})); // the students' order, no number twice
    R().GetNumerosParElevesEtPlace(Tableau({}), 10, numeros);
    EXPECT_TRUE(numeros.empty());
}

TEST_F(Retards, MotifEtDureeCommuns) {
    const uint32_t a = Eleve(QStringLiteral("A"));
    const uint32_t b = Eleve(QStringLiteral("B"));
    const uint32_t c = Eleve(QStringLiteral("C"));
    const uint32_t d = Eleve(QStringLiteral("D"));
    const uint32_t e = Eleve(QStringLiteral("E"));
    const uint32_t transport = Motif(QStringLiteral("Transport"));
    const uint32_t reveil = Motif(QStringLiteral("Réveil"));
    // At place 10: A and B for the same reason and length, C for another
    // reason and length, D without reason nor length; E none.
    Retard(a, 10, transport, 5);
    Retard(b, 10, transport, 5);
    Retard(c, 10, reveil, 20);
    Retard(d, 10, 0, 0);
    // At place 20, E without lateness: a value of its own, unlike a lateness without reason.
    Retard(a, 20, 0, 0);

    const struct {
        const char* nom;
        std::vector<uint32_t> eleves;
        uint32_t place;
        bool motifCommun;
        uint32_t motif;
        bool dureeCommune;
        uint32_t duree;
    } cas[] = {
        {"liste vide", {}, 10, false, 0, false, 0},
        {"même motif", {a, b}, 10, true, transport, true, 5},
        {"un seul élève", {c}, 10, true, reveil, true, 20},
        {"motifs différents", {a, c}, 10, false, 0, false, 0},
        {"l'un sans retard", {a, e}, 10, false, 0, false, 0},
        {"aucun retard", {d, e}, 30, true, 0, true, 0},
        {"retard sans motif", {d}, 10, true, 0, true, 0},
        {"sans motif et sans retard", {a, e}, 20, false, 0, false, 0},
    };
    for (const auto& k : cas) {
        uint32_t motif = 99;
        uint32_t duree = 99;
        EXPECT_EQ(R().MotifCommun(Tableau(k.eleves), k.place, motif), k.motifCommun) << k.nom;
        EXPECT_EQ(motif, k.motif) << k.nom;
        EXPECT_EQ(R().DureeCommune(Tableau(k.eleves), k.place, duree), k.dureeCommune) << k.nom;
        EXPECT_EQ(duree, k.duree) << k.nom;
    }
}

} // namespace
} // namespace vsm
