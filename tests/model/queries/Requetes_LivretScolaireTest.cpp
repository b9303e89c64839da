// The booklet teachings of a track and of a class, the order of a student's
// services for a teaching, and whether a service is printed under the
// report-card print options.

#include "model/queries/Requetes_LivretScolaire.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresImpression.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_CorrespondanceLivretScolaire.h"
#include "model/tables/TableAmb_EnseignementLivretScolaire.h"
#include "model/tables/TableAmb_Filiere.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "model/tables/TableAmb_Service.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

TDateTime J(int AMois, int AJour) {
    return EncodeDate(AMois >= 9 ? 2025 : 2026, AMois, AJour);
}

std::vector<uint32_t> V(const TCardinalDynArray& A) {
    return std::vector<uint32_t>(A.begin(), A.end());
}

constexpr uint16_t Option(TypeOptionImpressionServiceBulletin AOption) {
    return uint16_t(1u << AOption);
}

class RequetesLivretScolaire : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesLivretScolaire() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(9, 1), J(6, 30), true);
        FProf = FArticles.Professeur(QStringLiteral("Prof"));
        TypeFiliere f;
        FBase.Xi<TXiFiliere>().InitialiserArticle(f);
        f.LibelleCourt = QStringLiteral("GT");
        f.LibelleLong = QStringLiteral("Générale");
        FFiliere = FBase.Xi<TXiFiliere>().Creer(f);
        FClasseA = Classe("1A", FFiliere);
        FClasseB = Classe("1B", FFiliere);
        FSansFiliere = Classe("1C", 0);
        FEleve = FArticles.Eleve(QStringLiteral("Un"));
    }

    uint32_t Classe(const char* ANom, uint32_t AFiliere) {
        const uint32_t n = FArticles.Classe(QString::fromUtf8(ANom));
        TypeClasse c;
        FBase.Xi<TXiClasse>().LireArticle(n, c);
        c.NumeroFiliere = AFiliere;
        FBase.Xi<TXiClasse>().Modifier(n, c);
        return n;
    }
    uint32_t Service(uint32_t AClasse) {
        TXiService& t = FBase.Xi<TXiService>();
        TypeService s;
        t.InitialiserArticle(s);
        s.GenreService = GS_Matiere;
        s.NumeroMatiere = Matieres().GetNumeroMatiereParDefaut();
        s.NumeroClasse = AClasse;
        s.NumeroProfesseur = FProf;
        const uint32_t n = t.Creer(s);
        t.LireArticle(n, s);
        s.IdentServicePere = s.Ident;
        t.Modifier(n, s);
        return n;
    }
    // Raw records: the subject groups they name are not the point here.
    uint32_t Enseignement(uint32_t AMeta, TypeGenreEnseignement AGenre, int32_t ARang) {
        auto& t = FBase.Xi<TXiEnseignementLivretScolaire>();
        TypeEnseignementLivretScolaire e;
        t.InitialiserArticle(e);
        e.Ident = t.ProchainIdent();
        e.NumeroFiliere = FFiliere;
        e.NumeroMetaMatiere = AMeta;
        e.GenreEnseignement = AGenre;
        e.RangAffichage = ARang;
        return t.AjouterArticle(&e);
    }
    void Correspondance(uint32_t AMeta, TypeGenreEnseignement AGenre, uint32_t AService, uint32_t AEleve) {
        auto& t = FBase.Xi<TXiCorrespondanceLivretScolaire>();
        TypeCorrespondanceLivretScolaire c;
        t.InitialiserArticle(c);
        c.Ident = t.ProchainIdent();
        c.NumeroMetaMatiere = AMeta;
        c.GenreEnseignement = AGenre;
        c.NumeroService = AService;
        c.NumeroEleve = AEleve;
        t.AjouterArticle(&c);
    }
    void DansLaClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
        TypeRelationRessourceEleve r;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = AClasse;
        r.NumeroEleve = FEleve;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
    }
    void Options(uint16_t AOptions) {
        FBase.ParametresImpression().SetParamImpBulletin(false, AOptions, AOptions);
    }
    TRequetesLivretScolaire& R() { return FBase.Requetes<TRequetesLivretScolaire>(); }

    essai::TArticlesMinimaux FArticles;
    uint32_t FProf = 0, FFiliere = 0, FClasseA = 0, FClasseB = 0, FSansFiliere = 0, FEleve = 0;
};

TEST_F(RequetesLivretScolaire, TeachingsOfATrackAndOfItsClasses) {
    const uint32_t lv = Enseignement(7, EnsLV, 1);
    const uint32_t commun2 = Enseignement(8, EnsCommun, 2);
    const uint32_t commun1 = Enseignement(9, EnsCommun, 1);
    TCardinalDynArray r{99};
    R().GetEnseignementsDeFiliere(FFiliere, r);
    EXPECT_EQ(V(r), (std::vector<uint32_t>{commun1, commun2, lv})) << "kind by kind, then display rank";
    R().GetEnsembleEnseignementsDeClasse(FClasseA, r);
    EXPECT_EQ(V(r), (std::vector<uint32_t>{lv, commun2, commun1}));
    R().GetEnsembleEnseignementsDeClasse(FSansFiliere, r);
    EXPECT_TRUE(r.empty()) << "a class without a track";

    const uint32_t sA = Service(FClasseA), sB = Service(FClasseB);
    Correspondance(7, EnsLV, sA, 0);
    Correspondance(8, EnsCommun, sB, 0);
    R().GetEnseignementsDeClasse(FClasseA, r);
    EXPECT_EQ(V(r), std::vector<uint32_t>{lv});
    R().GetServicesDeClassePourEnseignement(EnsLV, 7, FClasseA, r);
    EXPECT_EQ(V(r), std::vector<uint32_t>{sA});
    R().GetServicesDeClassePourEnseignement(EnsLV, 7, FClasseB, r);
    EXPECT_TRUE(r.empty());
    const uint32_t services[] = {sA, sB};
    R().GetEnseignementsDeServices(services, r);
    EXPECT_EQ(V(r), (std::vector<uint32_t>{lv, commun2}));
}

TEST_F(RequetesLivretScolaire, StudentsServicesByTheDateHeJoinedTheirClass) {
    const uint32_t sA = Service(FClasseA), sB = Service(FClasseB);
    DansLaClasse(FClasseA, J(9, 1), J(12, 31));
    DansLaClasse(FClasseB, J(1, 1), J(6, 30));
    // The correspondence for everyone comes first, but its class was joined later.
    Correspondance(7, EnsLV, sB, 0);
    Correspondance(7, EnsLV, sA, FEleve);
    Correspondance(8, EnsLV, sB, FEleve); // another subject group
    TCardinalDynArray r;
    R().GetServicesDElevePourEnseignement(7, EnsLV, FEleve, r);
    EXPECT_EQ(V(r), (std::vector<uint32_t>{sA, sB}));
}

TEST_F(RequetesLivretScolaire, ServiceWithoutAssessmentUnderThePrintOptions) {
    const uint32_t s = Service(FClasseA);
    DansLaClasse(FClasseA, J(9, 1), J(6, 30));
    const struct {
        uint16_t Options;
        bool Imprimable;
    } cas[] = {{0, false},
               {Option(OISB_SansDevoir), true},
               {Option(OISB_SansAppreciation), true},
               {Option(OISB_AucuneNotation), false},
               {cToutesOptionsImpressionServiceBulletin, true}};
    for (const auto& c : cas) {
        Options(c.Options);
        EXPECT_EQ(R().ServiceEstImprimable(s, FEleve, FClasseA), c.Imprimable) << c.Options;
    }
    Options(0);
    EXPECT_FALSE(R().ServiceEstImprimable(0, FEleve, FClasseA));
}

} // namespace
} // namespace vsm
