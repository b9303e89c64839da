// A student's national-exam information per level of the common base: one
// record per student and level, the lookups at the level coded "P3", the
// lists over several students and the service of the pillar record a record
// names.

#include "model/tables/TableAmb_AvisChefDEtablissement.h"
#include "model/tables/TableAmb_InfosBrevetEleve.h"
#include "model/tables/TableAmb_NiveauDAcquisition.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_RelationElevePilierDeCompetence.h"

#include "platform/rtl/DateTime.h"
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
std::span<const uint32_t> Vue(const V& A) { return std::span<const uint32_t>(A); }

class Brevet : public ::testing::Test, public essai::TBaseAmbEssai {
protected:
    Brevet() {
        FP2 = Palier("P2", 2);
        FP3 = Palier("P3", 3);
        FA = FArticles.Eleve(QStringLiteral("Martin"));
        FB = FArticles.Eleve(QStringLiteral("Bernard"));
        FC = FArticles.Eleve(QStringLiteral("Durand"));
        FD = FArticles.Eleve(QStringLiteral("Petit"));
        FFavorable = Avis(QStringLiteral("Favorable"));
        FReserve = Avis(QStringLiteral("Réservé"));
        TypeNiveauDAcquisition n;
        FBase.Xi<TXiNiveauDAcquisition>().InitialiserArticle(n);
        n.Libelle = QStringLiteral("Acquis");
        n.Ordre = 1;
        FAcquis = FBase.Xi<TXiNiveauDAcquisition>().Creer(n);
    }
    TXiInfosBrevetEleve& Infos() { return FBase.Xi<TXiInfosBrevetEleve>(); }

    uint32_t Palier(const char* ACode, int32_t AOrdre) {
        TypePalier p;
        FBase.Xi<TXiPalier>().InitialiserArticle(p);
        p.Code = QString::fromUtf8(ACode);
        p.Libelle = p.Code;
        p.Ordre = AOrdre;
        return FBase.Xi<TXiPalier>().Creer(p);
    }
    uint32_t Avis(const QString& ALibelle) {
        TypeAvisChefDEtablissement a;
        FBase.Xi<TXiAvisChefDEtablissement>().InitialiserArticle(a);
        a.Libelle = ALibelle;
        a.Actif = true;
        return FBase.Xi<TXiAvisChefDEtablissement>().Creer(a);
    }
    // A pillar record written raw: its own references are not the point here.
    uint32_t RelationPilier(uint32_t AEleve, uint32_t APalier, uint32_t AService) {
        auto& t = FBase.Xi<TXiRelationElevePilierDeCompetence>();
        TypeRelationElevePilierDeCompetence r;
        r.Ident = t.ProchainIdent();
        r.NumeroEleve = AEleve;
        r.NumeroPalier = APalier;
        r.NumeroService = AService;
        return t.AjouterArticle(&r);
    }
    uint32_t Info(uint32_t AEleve, uint32_t APalier, uint32_t AAvis = 0, uint32_t AEvaluation = 0,
                  uint32_t ARelation = 0, TDateTime ADate = 0, uint32_t ANiveau = 0) {
        TypeInfosBrevetEleve i;
        Infos().InitialiserArticle(i);
        i.NumeroEleve = AEleve;
        i.NumeroPalier = APalier;
        i.NumeroAvisChefDEtablissement = AAvis;
        i.EvaluationA2LangueRegionale = AEvaluation;
        i.NumeroRelationElevePilier = ARelation;
        i.DateAttestationSocle = ADate;
        i.NumeroNiveauDAcquisitionSocle = ANiveau;
        return Infos().Creer(i);
    }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FP2 = 0, FP3 = 0, FA = 0, FB = 0, FC = 0, FD = 0, FFavorable = 0, FReserve = 0, FAcquis = 0;
};

TEST_F(Brevet, UnEnregistrementParEleveEtPalier) {
    TypeInfosBrevetEleve vide;
    vide.EvaluationA2LangueRegionale = 3;
    vide.DateAttestationSocle = 1.0;
    Infos().InitialiserArticle(vide);
    EXPECT_EQ(vide.EvaluationA2LangueRegionale, 0u);
    EXPECT_EQ(vide.DateAttestationSocle, 0.0);

    Info(FA, FP3);
    EXPECT_NE(Info(FA, FP2), 0u);
    EXPECT_NE(Info(FB, FP3), 0u);
    EXPECT_THROW(Info(FA, FP3, FFavorable), EExceptionCreationImpossible);
    struct Cas {
        const char* Nom;
        uint32_t Eleve, Palier, Avis, Relation, Niveau;
    };
    const Cas cas[] = {{"sans élève", 0, FP3, 0, 0, 0},
                       {"sans palier", FC, 0, 0, 0, 0},
                       {"élève inexistant", 999, FP3, 0, 0, 0},
                       {"avis inexistant", FC, FP3, 999, 0, 0},
                       {"relation inexistante", FC, FP3, 0, 999, 0},
                       {"niveau inexistant", FC, FP3, 0, 0, 999}};
    for (const Cas& c : cas)
        EXPECT_THROW(Info(c.Eleve, c.Palier, c.Avis, 0, c.Relation, 0, c.Niveau), EExceptionReferencementInvalide)
            << c.Nom;
    EXPECT_NE(Info(FC, FP3, FReserve, 0, RelationPilier(FC, FP3, 0), 0, FAcquis), 0u);
    // An opinion given stays.
    EXPECT_THROW(FBase.Xi<TXiAvisChefDEtablissement>().Supprimer(FReserve),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(Brevet, AccesseursAuPalierP3) {
    const TDateTime date = EncodeDate(2027, 6, 30);
    const uint32_t relationA = RelationPilier(FA, FP3, 41);
    const uint32_t relationSansService = RelationPilier(FB, FP3, 0);
    const uint32_t a3 = Info(FA, FP3, FFavorable, 1, relationA, date, FAcquis);
    const uint32_t a2 = Info(FA, FP2, FReserve, 2, 0, EncodeDate(2025, 6, 30));
    const uint32_t b3 = Info(FB, FP3, 0, 2, relationSansService);
    // FC has a record at P2 only, FD none at all.
    Info(FC, FP2, FReserve, 3);

    EXPECT_EQ(Infos().ChercherParEleveEtPalier(FA, FP2), a2);
    EXPECT_EQ(Infos().ChercherParEleveEtPalier(FA, 0), 0u);
    EXPECT_EQ(Infos().ChercherParEleveEtPalier(0, FP3), 0u);
    EXPECT_EQ(Infos().GetDateAttestationSocle(a3), date);
    EXPECT_EQ(Infos().GetDateAttestationSocle(999), 0.0);
    struct Cas {
        const char* Nom;
        uint32_t Eleve, Record, Avis, Evaluation, Relation, Service;
        TDateTime Date;
    };
    const Cas cas[] = {
        {"tout rempli", FA, a3, FFavorable, 1, relationA, 41, date},
        {"sans avis ni service", FB, b3, 0, 2, relationSansService, 0, 0},
        {"seulement au palier P2", FC, 0, 0, 0, 0, 0, 0},
        {"sans enregistrement", FD, 0, 0, 0, 0, 0, 0},
        {"aucun élève", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Infos().ChercherParEleveP3(c.Eleve), c.Record) << c.Nom;
        EXPECT_EQ(Infos().NumeroAvisChefDEtablissementP3(c.Eleve), c.Avis) << c.Nom;
        EXPECT_EQ(Infos().EvaluationA2LangueRegionaleP3(c.Eleve), c.Evaluation) << c.Nom;
        EXPECT_EQ(Infos().NumeroRelationElevePilierP3(c.Eleve), c.Relation) << c.Nom;
        EXPECT_EQ(Infos().NumeroServiceP3(c.Eleve), c.Service) << c.Nom;
        EXPECT_EQ(Infos().GetDateAttestationSocleP3(c.Eleve), c.Date) << c.Nom;
    }
    // A record naming no pillar record has no service; neither has one at another level.
    EXPECT_EQ(Infos().NumeroServiceDeRelationElevePilier(FA, FP2), 0u);
    EXPECT_EQ(Infos().NumeroServiceDeRelationElevePilier(FA, FP3), 41u);
    EXPECT_TRUE(Infos().EstRelationElevePilierDe(relationA, FA, FP3));
    EXPECT_FALSE(Infos().EstRelationElevePilierDe(relationA, FB, FP3));
    EXPECT_TRUE(Infos().EstRelationElevePilierDe(0, FA, FP2));

    // A pillar record gone (removed behind the table's back) gives no service.
    ASSERT_TRUE(FBase.Xi<TXiRelationElevePilierDeCompetence>().SupprimerArticle(relationA));
    EXPECT_EQ(Infos().NumeroServiceP3(FA), 0u);
    EXPECT_EQ(Infos().NumeroRelationElevePilierP3(FA), relationA);
}

TEST_F(Brevet, SansPalierP3RienNEstTrouve) {
    // A base whose levels carry other codes.
    TypePalier p;
    FBase.Xi<TXiPalier>().LireArticle(FP3, p);
    p.Code = QStringLiteral("X3");
    FBase.Xi<TXiPalier>().Modifier(FP3, p);
    Info(FA, FP3, FFavorable, 1);
    EXPECT_EQ(Infos().ChercherParEleveP3(FA), 0u);
    EXPECT_EQ(Infos().NumeroAvisChefDEtablissementP3(FA), 0u);
    EXPECT_TRUE(Infos().ListerAvisChefDEtablissementP3(Vue({FA})).empty());
}

TEST_F(Brevet, ListesSurPlusieursEleves) {
    const uint32_t relationA = RelationPilier(FA, FP3, 0);
    const uint32_t relationC = RelationPilier(FC, FP3, 0);
    Info(FA, FP3, FFavorable, 2, relationA);
    Info(FB, FP3, 0, 2);
    Info(FC, FP3, FFavorable, 1, relationC);
    Info(FD, FP2, FReserve, 3);

    // FD has no P3 record: left out of the opinions, a 0 among the evaluations.
    EXPECT_EQ(Vecteur(Infos().ListerAvisChefDEtablissementP3(Vue({FA, FD, FB, FC, FA}))),
              (V{FFavorable, 0, FFavorable, FFavorable}));
    EXPECT_EQ(Vecteur(Infos().ListerEvaluationsA2LangueRegionaleP3(Vue({FA, FD, FB, FC}))), (V{2, 0, 1}));
    EXPECT_EQ(Vecteur(Infos().ListerEvaluationsA2LangueRegionaleP3(Vue({FB, FA}))), (V{2}));
    EXPECT_TRUE(Infos().ListerEvaluationsA2LangueRegionaleP3(Vue({})).empty());
    EXPECT_EQ(Vecteur(Infos().ListerRelationsElevePilierP3(Vue({FC, FB, FD, FA}))), (V{relationC, relationA}));
}

TEST_F(Brevet, ListesParIndex) {
    const uint32_t relation = RelationPilier(FB, FP3, 0);
    const uint32_t a3 = Info(FA, FP3, FReserve, 0, 0, 0, FAcquis);
    const uint32_t a2 = Info(FA, FP2, FFavorable);
    const uint32_t b3 = Info(FB, FP3, FFavorable, 0, relation, 0, FAcquis);
    const uint32_t c2 = Info(FC, FP2);
    struct Cas {
        const char* Nom;
        TCardinalDynArray Trouves;
        V Attendu;
    };
    const Cas cas[] = {
        {"élève, par palier", Infos().ListerParEleve(FA), {a2, a3}},
        {"avis", Infos().ListerParAvisChefDEtablissement(FFavorable), {a2, b3}},
        {"sans avis", Infos().ListerParAvisChefDEtablissement(0), {c2}},
        {"niveau", Infos().ListerParNiveauDAcquisitionSocle(FAcquis), {a3, b3}},
        {"palier", Infos().ListerParPalier(FP2), {a2, c2}},
        {"relation", Infos().ListerParRelationElevePilier(relation), {b3}},
        {"élève inconnu", Infos().ListerParEleve(999), {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Vecteur(c.Trouves), c.Attendu) << c.Nom;
}

} // namespace
} // namespace vsm
