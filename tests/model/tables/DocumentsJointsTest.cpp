// Attached documents: links (web address or stored file), a teacher's
// distinct published labels, the teacher's folder named by ident, and the
// attachments to lesson contents and homework checked against the table of
// their kind.

#include "model/tables/TableAmb_ContenuDeCours.h"
#include "model/tables/TableAmb_DocumentJoint.h"
#include "model/tables/TableAmb_RelationDocumentJointTAF.h"
#include "model/tables/TableAmb_TravailAFaire.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/settings/ParametresRessources.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class DocumentsJoints : public ::testing::Test {
protected:
    DocumentsJoints()
        : FBase(TablesAmb(),
                {{"TParametresRessources", &FRessources},
                 {"TParametresGrille", &FGrille},
                 {"TParametresPrevisionnel", &FPrevisionnel},
                 {"TParametresContact", nullptr}},
                [](essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
                    // As the school base does.
                    AAssoc.Declarer(&TypeInfoTypeGenreElementCDT,
                                    {ABase.Table("ContenuDeCours"), ABase.Table("TravailAFaire")});
                }),
          FArticles(FBase) {
        FDupont = FArticles.Professeur(QStringLiteral("Dupont"));
        FMartin = FArticles.Professeur(QStringLiteral("Martin"));
    }

    TXiDocumentJoint& D() { return FBase.Xi<TXiDocumentJoint>("DocumentJoint"); }
    TXiRelationDocumentJointTAF& R() { return FBase.Xi<TXiRelationDocumentJointTAF>("RelationDocumentJointTAF"); }

    uint32_t Document(uint32_t AProfesseur, const QString& ALibelle, TypeNatureLienExterne ANature = DJ_URL,
                      uint32_t AFichier = 0) {
        TypeDocumentJoint d;
        D().InitialiserArticle(d);
        d.NumeroProfesseur = AProfesseur;
        d.LienExterne.NatureDocument = ANature;
        d.LienExterne.LibellePublie = ALibelle;
        d.LienExterne.NumeroFichierExterne = AFichier;
        return D().Creer(d);
    }
    uint32_t Fichier(const QString& AChemin) {
        auto& t = FBase.Xi<TXiFichierExterne>("FichierExterne");
        TypeFichierExterne f;
        t.InitialiserArticle(f);
        f.CheminRelatif = AChemin;
        return t.Creer(f);
    }
    uint32_t Contenu(const QString& ATitre) {
        TypeContenuDeCours c;
        c.Titre = ATitre;
        return FBase.Xi<TXiContenuDeCours>("ContenuDeCours").Creer(c);
    }
    uint32_t Travail(const QString& ATitre) {
        TypeTravailAFaire t;
        t.Titre = ATitre;
        return FBase.Xi<TXiTravailAFaire>("TravailAFaire").Creer(t);
    }
    uint32_t Attacher(uint32_t ADocument, TypeGenreElementCDT AGenre, uint32_t AElement) {
        TypeRelationDocumentJointTAF r;
        R().InitialiserArticle(r);
        r.NumeroDocumentJoint = ADocument;
        r.GenreElementCDT = AGenre;
        r.NumeroElementCDT = AElement;
        return R().Creer(r);
    }

    TParametresRessources FRessources;
    TParametresGrille FGrille;
    TParametresPrevisionnel FPrevisionnel;
    essai::TBaseDeclaree FBase;
    essai::TArticlesMinimaux FArticles;
    uint32_t FDupont = 0, FMartin = 0;
};

TEST(LienExterne, NatureDUnLien) {
    TypeLienExterne l;
    EXPECT_TRUE(l.EstUneURL());
    EXPECT_FALSE(l.EstUnFichier());
    l.LibellePublie = QStringLiteral("Cours");
    l.AdressePhysique = QStringLiteral("https://exemple.fr");
    l.NumeroFichierExterne = 3;
    l.Initialiser();
    EXPECT_TRUE(l.EstUnFichier());
    EXPECT_FALSE(l.EstUneURL());
    EXPECT_TRUE(l.LibellePublie.isEmpty());
    EXPECT_TRUE(l.AdressePhysique.isEmpty());
    EXPECT_EQ(l.NumeroFichierExterne, 0u);
}

// --- Documents

TEST_F(DocumentsJoints, LibellesDistinctsParProfesseur) {
    TypeDocumentJoint neuf;
    neuf.LienExterne.NatureDocument = DJ_Fichier;
    D().InitialiserArticle(neuf);
    EXPECT_TRUE(neuf.LienExterne.EstUneURL());
    EXPECT_FALSE(TXiDocumentJoint::EstDocumentFichier(neuf));

    const uint32_t fichier = Fichier(QStringLiteral("2/cours.pdf"));
    const uint32_t cours = Document(FDupont, QStringLiteral("Cours"), DJ_Fichier, fichier);
    const uint32_t annexe = Document(FDupont, QStringLiteral("Annexe"));
    EXPECT_NE(Document(FMartin, QStringLiteral("Cours")), 0u);
    // Case ignored, whatever the nature.
    EXPECT_THROW(Document(FDupont, QStringLiteral("COURS")), EExceptionCreationImpossible);
    EXPECT_THROW(Document(FDupont, QStringLiteral("cours"), DJ_Fichier), EExceptionCreationImpossible);

    TCardinalDynArray numeros;
    D().GetNumerosDuProfesseur(FDupont, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{annexe, cours}));
    D().GetNumerosDuProfesseur(99, numeros);
    EXPECT_TRUE(numeros.empty());

    const struct {
        const char* cas;
        uint32_t professeur, fichier;
    } refus[] = {{"sans professeur", 0, 0}, {"professeur inexistant", 99, 0}, {"fichier inexistant", FDupont, 99}};
    for (const auto& r : refus)
        EXPECT_THROW(Document(r.professeur, QStringLiteral("Autre"), DJ_Fichier, r.fichier),
                     EExceptionReferencementInvalide)
            << r.cas;
    EXPECT_THROW(FBase.Table("FichierExterne")->Supprimer(fichier), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Table("Professeur")->Supprimer(FDupont), EExceptionReferencementArticleSurSuppression);
}

TEST_F(DocumentsJoints, RepertoireDuProfesseurParIdent) {
    auto& profs = FBase.Xi<TXiProfesseur>("Professeur");
    profs.DefinirDernierIdent(41);
    const uint32_t prof = FArticles.Professeur(QStringLiteral("Bernard"));
    ASSERT_EQ(profs.IdentDeNumero(prof), 42u);
    ASSERT_NE(prof, 42u);
    EXPECT_EQ(D().GetRepertoireProfesseur(prof), QStringLiteral("42/"));
    EXPECT_THROW(D().GetRepertoireProfesseur(99), EExceptionArticleInexistant);
    EXPECT_THROW(D().GetRepertoireProfesseur(0), EExceptionArticleInexistant);
}

// --- Attachments

TEST_F(DocumentsJoints, PiecesJointesDesElements) {
    const uint32_t cours = Document(FDupont, QStringLiteral("Cours"));
    const uint32_t annexe = Document(FDupont, QStringLiteral("Annexe"));
    const uint32_t contenu = Contenu(QStringLiteral("Chapitre 1"));
    const uint32_t travail = Travail(QStringLiteral("Exercices"));
    ASSERT_EQ(contenu, travail);

    const uint32_t annexeContenu = Attacher(annexe, tGECDT_ContenuDeCours, contenu);
    const uint32_t coursTravail = Attacher(cours, tGECDT_TravailAFaire, travail);
    const uint32_t coursContenu = Attacher(cours, tGECDT_ContenuDeCours, contenu);
    EXPECT_THROW(Attacher(cours, tGECDT_ContenuDeCours, contenu), EExceptionCreationImpossible);

    TCardinalDynArray numeros;
    R().GetNumerosDuContenu(contenu, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{annexeContenu, coursContenu}));
    R().GetNumerosDuTravailAFaire(travail, numeros);
    EXPECT_EQ(Vecteur(numeros), std::vector<uint32_t>{coursTravail});
    R().GetNumerosDuDocument(cours, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{coursContenu, coursTravail}));
    R().GetDocumentsDeElement(contenu, tGECDT_ContenuDeCours, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{annexe, cours}));
    R().GetDocumentsDeElement(99, tGECDT_TravailAFaire, numeros);
    EXPECT_TRUE(numeros.empty());

    const struct {
        const char* cas;
        uint32_t document;
        TypeGenreElementCDT genre;
        uint32_t element;
    } refus[] = {
        {"sans document", 0, tGECDT_TravailAFaire, travail},
        {"document inexistant", 99, tGECDT_TravailAFaire, travail},
        {"sans élément", annexe, tGECDT_TravailAFaire, 0},
        {"contenu inexistant", annexe, tGECDT_ContenuDeCours, 99},
        {"travail inexistant", annexe, tGECDT_TravailAFaire, 99},
    };
    for (const auto& r : refus)
        EXPECT_THROW(Attacher(r.document, r.genre, r.element), EExceptionReferencementInvalide) << r.cas;
    EXPECT_THROW(D().Supprimer(cours), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Table("TravailAFaire")->Supprimer(travail), EExceptionReferencementArticleSurSuppression);
}

TEST_F(DocumentsJoints, AttacheSansDocumentIgnoree) {
    // An attachment without document, as an older base may hold it (written
    // without the reference check).
    const uint32_t cours = Document(FDupont, QStringLiteral("Cours"));
    const uint32_t annexe = Document(FDupont, QStringLiteral("Annexe"));
    const uint32_t travail = Travail(QStringLiteral("Exercices"));
    Attacher(annexe, tGECDT_TravailAFaire, travail);
    Attacher(cours, tGECDT_TravailAFaire, travail);
    TypeRelationDocumentJointTAF orphelin;
    orphelin.Ident = 1000;
    orphelin.GenreElementCDT = tGECDT_TravailAFaire;
    orphelin.NumeroElementCDT = travail;
    R().AjouterArticle(&orphelin);

    TCardinalDynArray numeros;
    R().GetNumerosDuTravailAFaire(travail, numeros);
    EXPECT_EQ(numeros.size(), 3u);
    R().GetDocumentsDeElement(travail, tGECDT_TravailAFaire, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{annexe, cours}));
}

} // namespace
} // namespace vsm
