// The subjects a student takes under a meta-subject and their joined labels,
// checked or not against the subject services he follows over the year; the
// head's opinion and the regional-language evaluation as texts, with and
// without a "P3" record.

#include "model/queries/RequetesVisu_InfosBrevetEleve.h"
#include "model/queries/Requetes_Brevet.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_AvisChefDEtablissement.h"
#include "model/tables/TableAmb_InfosBrevetEleve.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_RelationMetaMatiereEleve.h"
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

class RequetesBrevet : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesBrevet() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(9, 1), J(6, 30), true);
        FProf = FArticles.Professeur(QStringLiteral("Prof"));
        FClasse = FArticles.Classe(QStringLiteral("3A"));
        FEleve = FArticles.Eleve(QStringLiteral("Un"));
        FAutre = FArticles.Eleve(QStringLiteral("Deux"));
        TypeMetaMatiere mm;
        FBase.Xi<TXiMetaMatiere>().InitialiserArticle(mm);
        mm.Libelle = QStringLiteral("LV2");
        FMeta = FBase.Xi<TXiMetaMatiere>().Creer(mm);
        // Created in this order, so that the lower number has the later label.
        FEspagnol = Matiere("ESP", "espagnol");
        FAllemand = Matiere("ALL", "allemand");
    }

    uint32_t Matiere(const char* ACode, const char* ALibelle) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Code = QString::fromUtf8(ACode);
        m.Libelle = QString::fromUtf8(ALibelle);
        return Matieres().Creer(m);
    }
    void Choix(uint32_t AEleve, uint32_t AMatiere) {
        auto& t = FBase.Xi<TXiRelationMetaMatiereEleve>();
        TypeRelationMetaMatiereEleve r;
        r.Ident = t.ProchainIdent();
        r.NumeroMetaMatiere = FMeta;
        r.NumeroEleve = AEleve;
        r.NumeroMatiere = AMatiere;
        t.AjouterArticle(&r);
    }
    // A root subject service of the class.
    uint32_t ServiceDeClasse(uint32_t AMatiere) {
        TXiService& t = FBase.Xi<TXiService>();
        TypeService s;
        t.InitialiserArticle(s);
        s.GenreService = GS_Matiere;
        s.NumeroMatiere = AMatiere;
        s.NumeroClasse = FClasse;
        s.NumeroProfesseur = FProf;
        const uint32_t n = t.Creer(s);
        t.LireArticle(n, s);
        s.IdentServicePere = s.Ident;
        t.Modifier(n, s);
        return n;
    }
    void DansLaClasse(uint32_t AEleve) {
        TypeRelationRessourceEleve r;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = FClasse;
        r.NumeroEleve = AEleve;
        r.DateDebut = J(9, 1);
        r.DateFin = J(6, 30);
        FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
    }
    TRequetesBrevet& R() { return FBase.Requetes<TRequetesBrevet>(); }

    essai::TArticlesMinimaux FArticles;
    uint32_t FProf = 0, FClasse = 0, FEleve = 0, FAutre = 0, FMeta = 0, FEspagnol = 0, FAllemand = 0;
};

TEST_F(RequetesBrevet, SubjectsUnderAMetaSubjectAndTheirLabel) {
    Choix(FEleve, FAllemand);
    Choix(FEleve, FEspagnol);
    Choix(FAutre, FAllemand);
    TCardinalDynArray matieres{99};
    R().GetMatieresDEleveSousMetaMatiere(FMeta, FEleve, false, matieres);
    EXPECT_EQ(V(matieres), (std::vector<uint32_t>{FEspagnol, FAllemand}));

    QString texte = QStringLiteral("ancien");
    R().GetLibelleMatieresDEleveSousMetaMatiere(FMeta, FEleve, false, texte);
    EXPECT_EQ(texte, QStringLiteral("Espagnol, allemand"));

    R().GetLibelleMatieresDEleveSousMetaMatiere(FMeta, 0, false, texte);
    EXPECT_TRUE(texte.isEmpty());
    R().GetMatieresDEleveSousMetaMatiere(0, FEleve, false, matieres);
    EXPECT_TRUE(matieres.empty());
}

TEST_F(RequetesBrevet, CheckingKeepsOnlyTheSubjectsFollowedOverTheYear) {
    Choix(FEleve, FAllemand);
    Choix(FEleve, FEspagnol);
    ServiceDeClasse(FAllemand);
    DansLaClasse(FEleve);
    EXPECT_TRUE(R().EstMatiereSuivieParEleve(FAllemand, FEleve));
    EXPECT_FALSE(R().EstMatiereSuivieParEleve(FEspagnol, FEleve));
    EXPECT_FALSE(R().EstMatiereSuivieParEleve(FAllemand, FAutre)) << "not in the class";

    TCardinalDynArray matieres;
    R().GetMatieresDEleveSousMetaMatiere(FMeta, FEleve, true, matieres);
    EXPECT_EQ(V(matieres), std::vector<uint32_t>{FAllemand});
    QString texte;
    R().GetLibelleMatieresDEleveSousMetaMatiere(FMeta, FEleve, true, texte);
    EXPECT_EQ(texte, QStringLiteral("Allemand"));
}

class RequetesVisuInfosBrevetEleve : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesVisuInfosBrevetEleve() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        FP2 = Palier("P2", 2);
        FP3 = Palier("P3", 3);
        FEleve = FArticles.Eleve(QStringLiteral("Un"));
        FSansP3 = FArticles.Eleve(QStringLiteral("Deux"));
        TypeAvisChefDEtablissement a;
        FBase.Xi<TXiAvisChefDEtablissement>().InitialiserArticle(a);
        a.Libelle = QStringLiteral("Très favorable");
        a.Actif = true;
        FAvis = FBase.Xi<TXiAvisChefDEtablissement>().Creer(a);
    }

    uint32_t Palier(const char* ACode, int32_t AOrdre) {
        TypePalier p;
        FBase.Xi<TXiPalier>().InitialiserArticle(p);
        p.Code = QString::fromUtf8(ACode);
        p.Libelle = p.Code;
        p.Ordre = AOrdre;
        return FBase.Xi<TXiPalier>().Creer(p);
    }
    void Info(uint32_t AEleve, uint32_t APalier, uint32_t AAvis, uint32_t AEvaluation) {
        auto& t = FBase.Xi<TXiInfosBrevetEleve>();
        TypeInfosBrevetEleve i;
        t.InitialiserArticle(i);
        i.NumeroEleve = AEleve;
        i.NumeroPalier = APalier;
        i.NumeroAvisChefDEtablissement = AAvis;
        i.EvaluationA2LangueRegionale = AEvaluation;
        t.Creer(i);
    }
    TRequetesVisuInfosBrevetEleve& R() { return FBase.Requetes<TRequetesVisuInfosBrevetEleve>(); }

    essai::TArticlesMinimaux FArticles;
    uint32_t FP2 = 0, FP3 = 0, FEleve = 0, FSansP3 = 0, FAvis = 0;
};

TEST_F(RequetesVisuInfosBrevetEleve, StatesAsTexts) {
    const struct {
        uint32_t Etat;
        bool AvecNonRempli;
        const char16_t* Texte;
    } cas[] = {{1, false, u"Validé"},    {2, false, u"Non validé"}, {3, true, u"Absent"},
               {0, true, u"Non rempli"}, {4, true, u"Non rempli"},  {0, false, u""}, {7, false, u""}};
    for (const auto& c : cas) {
        QString texte = QStringLiteral("ancien");
        R().GetEtatEvaluationEnChaine(c.Etat, c.AvecNonRempli, texte);
        EXPECT_EQ(texte, QString::fromUtf16(c.Texte)) << c.Etat << ' ' << c.AvecNonRempli;
    }
}

TEST_F(RequetesVisuInfosBrevetEleve, ReadsTheP3RecordOnly) {
    Info(FEleve, FP3, FAvis, 2);
    Info(FSansP3, FP2, FAvis, 1);
    QString texte;
    R().GetAvisChefDEtablissement(FEleve, false, texte);
    EXPECT_EQ(texte, QStringLiteral("Très favorable"));
    R().GetEvaluationA2LangueRegionale(FEleve, false, texte);
    EXPECT_EQ(texte, QStringLiteral("Non validé"));

    texte = QStringLiteral("ancien");
    R().GetAvisChefDEtablissement(FSansP3, false, texte);
    EXPECT_TRUE(texte.isEmpty());
    R().GetAvisChefDEtablissement(FSansP3, true, texte);
    EXPECT_EQ(texte, QStringLiteral("Avis non rempli"));
    R().GetEvaluationA2LangueRegionale(FSansP3, true, texte);
    EXPECT_EQ(texte, QStringLiteral("Non rempli"));
    R().GetEvaluationA2LangueRegionale(0, false, texte);
    EXPECT_TRUE(texte.isEmpty());
}

} // namespace
} // namespace vsm
