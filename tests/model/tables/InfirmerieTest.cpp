// The infirmary: visits with their unique departure per student, their span
// and day lookups at the bounds, the walks before and after a day; the
// built-in symptoms kept from change and found by their label; the unique
// labels of the vocabularies; the acts and symptoms of a visit; the captions.

#include "model/tables/TableAmb_PassageInfirmerie.h"
#include "model/tables/TableAmb_RelationActeMedicalPassageInfirmerie.h"
#include "model/tables/TableAmb_RelationSymptomeMedicalPassageInfirmerie.h"
#include "model/tables/TableAmb_SymptomeMedical.h"
#include "model/tables/Type_IssueInterventionInfirmerie.h"
#include "model/tables/Type_TypeInterventionInfirmerie.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;

class Infirmerie : public ::testing::Test, public essai::TBaseAmbEssai {
protected:
    Infirmerie() {
        FPaul = FArticles.Eleve(QStringLiteral("Paul"));
        FLea = FArticles.Eleve(QStringLiteral("Léa"));
    }
    TXiPassageInfirmerie& Passages() { return FBase.Xi<TXiPassageInfirmerie>(); }
    TXiActeMedical& Actes() { return FBase.Xi<TXiActeMedical>(); }
    TXiSymptomeMedical& Symptomes() { return FBase.Xi<TXiSymptomeMedical>(); }
    TXiRelationActeMedicalPassageInfirmerie& ActesDesPassages() {
        return FBase.Xi<TXiRelationActeMedicalPassageInfirmerie>();
    }
    TXiRelationSymptomeMedicalPassageInfirmerie& SymptomesDesPassages() {
        return FBase.Xi<TXiRelationSymptomeMedicalPassageInfirmerie>();
    }

    uint32_t Passage(uint32_t AEleve, TDateTime ADepart, TDateTime ARetour, uint32_t AAccompagnateur = 0) {
        TypePassageInfirmerie p;
        Passages().InitialiserArticle(p);
        p.NumeroEleve = AEleve;
        p.HeureDepart = ADepart;
        p.HeureRetour = ARetour;
        p.NumeroAccompagnateur = AAccompagnateur;
        return Passages().Creer(p);
    }
    uint32_t Acte(const QString& ALibelle) {
        TypeActeMedical a;
        Actes().InitialiserArticle(a);
        a.Libelle = ALibelle;
        return Actes().Creer(a);
    }
    uint32_t Symptome(const QString& ALibelle, TypeOrigineCreationSymptomeMedical AOrigine = OCSM_Utilisateur) {
        TypeSymptomeMedical s;
        Symptomes().InitialiserArticle(s);
        s.Libelle = ALibelle;
        s.OrigineCreation = AOrigine;
        return Symptomes().Creer(s);
    }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FPaul = 0;
    uint32_t FLea = 0;
};

TEST_F(Infirmerie, UnEleveNePartQuUneFoisAUnInstantDonne) {
    const uint32_t p = Passage(FPaul, 100.25, 100.3);
    EXPECT_THROW(Passage(FPaul, 100.25, 100.5), EExceptionCreationImpossible);
    EXPECT_EQ(Passages().GetNumeroParEleveEtHeureDepart(FPaul, 100.25), p);
    EXPECT_EQ(Passages().GetNumeroParEleveEtHeureDepart(FPaul, 100.26), 0u);
    // Another student, or the same one at another instant, is accepted.
    EXPECT_NE(Passage(FLea, 100.25, 100.3), 0u);
    EXPECT_NE(Passage(FPaul, 100.26, 100.3), 0u);
}

TEST_F(Infirmerie, LEleveEstObligatoireLAccompagnateurNon) {
    EXPECT_THROW(Passage(0, 100.25, 100.3), EExceptionReferencementInvalide);
    EXPECT_THROW(Passage(FPaul + 50, 100.25, 100.3), EExceptionReferencementInvalide);
    EXPECT_THROW(Passage(FPaul, 100.25, 100.3, FPaul + 50), EExceptionReferencementInvalide);
    const uint32_t seul = Passage(FPaul, 100.25, 100.3);
    const uint32_t accompagne = Passage(FPaul, 101.25, 101.3, FLea);
    EXPECT_EQ(Passages().GetNumeroAccompagnateur(seul), 0u);
    EXPECT_EQ(Vecteur(Passages().GetNumerosParAccompagnateur(FLea)), V{accompagne});
    // The companion cannot leave the base while a visit names it.
    EXPECT_THROW(FBase.Xi<TXiEleve>().Supprimer(FLea), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Infirmerie, LecteursDUnPassageAbsent) {
    EXPECT_EQ(Passages().GetNumeroEleve(42), 0u);
    EXPECT_EQ(Passages().GetNumeroAccompagnateur(42), 0u);
    EXPECT_FALSE(Passages().GetPublicationWeb(42));
}

TEST_F(Infirmerie, PassagesDeLEleveSurPeriodeEtSurJours) {
    // Paul: day 100 from 10:00 to 12:00, and day 102 from 08:00 to 09:00.
    const uint32_t matin = Passage(FPaul, 100 + 10.0 / 24, 100 + 12.0 / 24);
    const uint32_t surlendemain = Passage(FPaul, 102 + 8.0 / 24, 102 + 9.0 / 24);
    Passage(FLea, 100 + 10.0 / 24, 100 + 11.0 / 24);
    struct Cas {
        const char* cas;
        TDateTime debut, fin;
        V periode, jours;
    } cas[] = {
        {"tout", 90, 110, {matin, surlendemain}, {matin, surlendemain}},
        // The span is open: a return at the start or a departure at the end stays out.
        {"retour au debut", 100 + 12.0 / 24, 101, {}, {}},
        {"depart a la fin", 101, 102 + 8.0 / 24, {}, {surlendemain}},
        {"a l'interieur", 100 + 11.0 / 24, 100 + 11.5 / 24, {matin}, {}},
        // Days meet the span bounds included; the bounds are not truncated, so
        // a span starting during the day of a return misses it.
        {"dernier jour", 99, 100, {}, {matin}},
        {"debut en cours de journee", 100.45, 101, {matin}, {}},
        {"entre deux", 101, 101.9, {}, {}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Vecteur(Passages().GetPassagesDeLEleveSurPeriode(FPaul, c.debut, c.fin)), c.periode) << c.cas;
        EXPECT_EQ(Vecteur(Passages().GetPassagesDeLEleveSurJours(FPaul, c.debut, c.fin)), c.jours) << c.cas;
    }
}

TEST_F(Infirmerie, PassagesDuJour) {
    const uint32_t paulTard = Passage(FPaul, 100.75, 100.8);
    const uint32_t leaTot = Passage(FLea, 100.0, 100.1);
    const uint32_t paulTot = Passage(FPaul, 100.3, 100.4);
    const uint32_t veille = Passage(FPaul, 99.9, 100.2);
    const uint32_t lendemain = Passage(FLea, 101.0, 101.1);
    EXPECT_EQ(Vecteur(Passages().GetPassagesDuJour(100.6)), (V{leaTot, paulTot, paulTard}));
    EXPECT_EQ(Vecteur(Passages().GetPassagesDuJour(101)), V{lendemain});
    EXPECT_EQ(Vecteur(Passages().GetPassagesDuJour(98)), V{});
    EXPECT_EQ(Vecteur(Passages().GetPassagesDeLEleveDuJour(FPaul, 100.99)), (V{paulTot, paulTard}));
    EXPECT_EQ(Vecteur(Passages().GetPassagesDeLEleveDuJour(FPaul, 99)), V{veille});
    EXPECT_EQ(Vecteur(Passages().GetNumerosDeLEleve(FPaul)), (V{veille, paulTot, paulTard}));
}

TEST_F(Infirmerie, PeriodeGlobale) {
    TypeDatePeriode vide;
    Passages().GetPeriodeGlobale(vide);
    EXPECT_GT(vide.Debut, vide.Fin);
    EXPECT_EQ(vide.Fin, 0.0);
    Passage(FPaul, 100.5, 103.0);
    Passage(FLea, 99.25, 99.5);
    Passage(FLea, 101.0, 101.5);
    TypeDatePeriode p;
    Passages().GetPeriodeGlobale(p);
    EXPECT_EQ(p.Debut, 99.25);
    EXPECT_EQ(p.Fin, 103.0);
}

TEST_F(Infirmerie, PassagesAvantEtApres) {
    const uint32_t p98 = Passage(FPaul, 98.5, 98.6);
    const uint32_t p100a = Passage(FPaul, 100.2, 100.3);
    const uint32_t p100b = Passage(FLea, 100.9, 100.95);
    const uint32_t p102 = Passage(FLea, 102.1, 102.2);
    struct Cas {
        TDateTime date;
        bool inclus;
        V avant, apres;
    } cas[] = {
        {100.5, false, {p98}, {p102}},
        {100.5, true, {p98, p100a, p100b}, {p102, p100b, p100a}},
        {97, true, {}, {p102, p100b, p100a, p98}},
        {103, false, {p98, p100a, p100b, p102}, {}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Vecteur(Passages().GetPassagesAvant(c.date, c.inclus)), c.avant) << c.date << c.inclus;
        EXPECT_EQ(Vecteur(Passages().GetPassagesApres(c.date, c.inclus)), c.apres) << c.date << c.inclus;
    }
}

TEST_F(Infirmerie, LibellesUniquesDesVocabulaires) {
    const uint32_t pansement = Acte(QStringLiteral("Pansement"));
    EXPECT_THROW(Acte(QStringLiteral("Pansement")), EExceptionCreationImpossible);
    EXPECT_EQ(Actes().GetLibelle(pansement), QStringLiteral("Pansement"));
    EXPECT_EQ(Actes().GetLibelle(pansement + 1), QString());
    const uint32_t toux = Symptome(QStringLiteral("Toux"));
    EXPECT_THROW(Symptome(QStringLiteral("Toux")), EExceptionCreationImpossible);
    EXPECT_EQ(Symptomes().GetLibelle(toux), QStringLiteral("Toux"));
    EXPECT_EQ(Symptomes().GetLibelle(toux + 1), QString());
}

TEST_F(Infirmerie, SymptomesPredefinisUniquesEtProteges) {
    const uint32_t fievre = Symptome(QStringLiteral("Fièvre"), OCSM_Pre_Fievre);
    EXPECT_THROW(Symptome(QStringLiteral("Fièvre forte"), OCSM_Pre_Fievre), EExceptionCreationImpossible);
    const uint32_t toux = Symptome(QStringLiteral("Toux"));
    const uint32_t vertige = Symptome(QStringLiteral("Vertige"));
    EXPECT_EQ(Symptomes().GetNumeroParOrigine(OCSM_Pre_Fievre), fievre);
    EXPECT_EQ(Symptomes().GetNumeroParOrigine(OCSM_Pre_Coupure), 0u);
    // The user's origin is never searched, even though user symptoms exist.
    EXPECT_EQ(Symptomes().GetNumeroParOrigine(OCSM_Utilisateur), 0u);
    struct Cas {
        const char* cas;
        uint32_t numero;
        bool libre;
    } cas[] = {{"predefini", fievre, false}, {"utilisateur", toux, true}, {"absent", vertige + 10, false}};
    for (const Cas& c : cas) {
        EXPECT_EQ(Symptomes().EstModifiable(c.numero), c.libre) << c.cas;
        EXPECT_EQ(Symptomes().EstSupprimable(c.numero), c.libre) << c.cas;
    }
}

TEST_F(Infirmerie, OrigineParLibelle) {
    struct Cas {
        QString libelle;
        TypeOrigineCreationSymptomeMedical origine;
    } cas[] = {
        {QStringLiteral("Brûlure"), OCSM_Pre_Brulure},
        {QStringLiteral("Coupure"), OCSM_Pre_Coupure},
        {QStringLiteral("Fièvre"), OCSM_Pre_Fievre},
        {QStringLiteral("Foulure"), OCSM_Pre_Foulure},
        {QStringLiteral("Maux de tête"), OCSM_Pre_MauxDeTete},
        {QStringLiteral("Maux de ventre"), OCSM_Pre_MauxDeVentre},
        {QStringLiteral("Membre cassé"), OCSM_Pre_MembreCasse},
        {QStringLiteral("FIÈVRE"), OCSM_Pre_Fievre},
        {QStringLiteral("Fievre"), OCSM_Utilisateur},
        {QStringLiteral("Fièvre "), OCSM_Utilisateur},
        {QString(), OCSM_Utilisateur},
        {QStringLiteral("Toux"), OCSM_Utilisateur},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TXiSymptomeMedical::OrigineParLibelle(c.libelle), c.origine) << c.libelle.toStdString();
}

TEST_F(Infirmerie, ActesEtSymptomesDUnPassage) {
    const uint32_t passage = Passage(FPaul, 100.25, 100.3);
    const uint32_t autre = Passage(FLea, 100.25, 100.3);
    const uint32_t glace = Acte(QStringLiteral("Glace"));
    const uint32_t pansement = Acte(QStringLiteral("Pansement"));
    const uint32_t coupure = Symptome(QStringLiteral("Coupure"), OCSM_Pre_Coupure);
    auto lier = [this](uint32_t APassage, uint32_t AActe) {
        TypeRelationActeMedicalPassageInfirmerie r;
        ActesDesPassages().InitialiserArticle(r);
        r.NumeroPassageInfirmerie = APassage;
        r.NumeroActeMedical = AActe;
        return ActesDesPassages().Creer(r);
    };
    const uint32_t r2 = lier(passage, pansement);
    const uint32_t r1 = lier(passage, glace);
    const uint32_t r3 = lier(autre, pansement);
    EXPECT_THROW(lier(passage, glace), EExceptionCreationImpossible);
    EXPECT_THROW(lier(passage, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(lier(0, glace), EExceptionReferencementInvalide);
    EXPECT_EQ(ActesDesPassages().GetNumeroRelation(passage, pansement), r2);
    EXPECT_EQ(ActesDesPassages().GetNumeroRelation(autre, glace), 0u);
    EXPECT_EQ(Vecteur(ActesDesPassages().GetNumerosDuPassage(passage)), (V{r1, r2}));
    EXPECT_EQ(Vecteur(ActesDesPassages().GetNumerosDeLActe(pansement)), (V{r2, r3}));
    EXPECT_EQ(Vecteur(ActesDesPassages().GetActesDuPassage(passage)), (V{glace, pansement}));
    EXPECT_EQ(Vecteur(ActesDesPassages().GetActesDuPassage(passage + 10)), V{});

    TypeRelationSymptomeMedicalPassageInfirmerie s;
    SymptomesDesPassages().InitialiserArticle(s);
    s.NumeroPassageInfirmerie = autre;
    s.NumeroSymptomeMedical = coupure;
    const uint32_t rs = SymptomesDesPassages().Creer(s);
    EXPECT_THROW(SymptomesDesPassages().Creer(s), EExceptionCreationImpossible);
    EXPECT_EQ(SymptomesDesPassages().GetNumeroRelation(autre, coupure), rs);
    EXPECT_EQ(Vecteur(SymptomesDesPassages().GetNumerosDuSymptome(coupure)), V{rs});
    EXPECT_EQ(Vecteur(SymptomesDesPassages().GetSymptomesDuPassage(autre)), V{coupure});
    // A visit that acts or symptoms name stays.
    EXPECT_THROW(Passages().Supprimer(passage), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Passages().Supprimer(autre), EExceptionReferencementArticleSurSuppression);
}

TEST(LibellesInfirmerie, TypeEtIssueDIntervention) {
    struct CasType {
        TypeTypeInterventionInfirmerie valeur;
        const char16_t* libelle;
    } types[] = {{TII_Aucun, u""},
                 {TII_Breve, u"Brève"},
                 {TII_Prolongee, u"Prolongée"},
                 {TII_Temporaire, u"Temporaire"},
                 {TypeTypeInterventionInfirmerie(4), u""}};
    for (const CasType& c : types)
        EXPECT_EQ(LibelleTypeIntervention(c.valeur), QString::fromUtf16(c.libelle)) << int(c.valeur);
    struct CasIssue {
        TypeIssueInterventionInfirmerie valeur;
        const char16_t* libelle;
    } issues[] = {{III_Aucun, u""},
                  {III_Hospitalisation, u"Hospitalisation"},
                  {III_RetourClasse, u"Retour en classe"},
                  {III_RetourDomicile, u"Retour au domicile"},
                  {TypeIssueInterventionInfirmerie(200), u""}};
    for (const CasIssue& c : issues)
        EXPECT_EQ(LibelleIssueIntervention(c.valeur), QString::fromUtf16(c.libelle)) << int(c.valeur);
}

} // namespace
} // namespace vsm
