// Reading the parameter blocks of a base file that is not open: the borrowed
// base number is always given back, whether the reading worked or not.

#include "core/containers/Stockage.h"
#include "core/objects/DictionnaireExtensions.h"
#include "exchange/gradesfile/UtilitaireParametresBase.h"
#include "store/net/ListeNetBases.h"
#include "tests/store/net/BaseEssaiNetBase.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

using namespace vsm;
using namespace vsm::test_netbase;

namespace {

class UtilitaireParametresBase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        Instanciateur = Creer<TInstanciateurEssai>(&Reglages);
        Liste = IPtr<IListeNetBases>(Creer<TListeNetBases>(IPtr<IInstanciateurBase>(Instanciateur.get())));
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Liste.get());
        DefinirBaseCourante(0);
    }
    void TearDown() override {
        Liste->Vider();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        DefinirBaseCourante(0);
    }
    QString Chemin(const QString& ANom) const { return FTemp.path() + u'/' + ANom; }

    QTemporaryDir FTemp;
    TReglagesEssai Reglages;
    IPtr<TInstanciateurEssai> Instanciateur;
    IPtr<IListeNetBases> Liste;
};

TEST_F(UtilitaireParametresBase, AMissingFileGivesAnEmptyCardAndGivesTheNumberBack) {
    DefinirBaseCourante(2);
    {
        TUtilitaireParametresBaseAmb lecteur(Chemin("absente.npr"), Instanciateur.get());
        EXPECT_GE(lecteur.RangBase(), 1);
        EXPECT_EQ(BaseCourante(), uint32_t(lecteur.RangBase()));
        EXPECT_TRUE(Liste->EstOccupe(lecteur.RangBase()));
        EXPECT_FALSE(lecteur.LireParametres());
        EXPECT_EQ(lecteur.GetCarteIdentite(), QString());
    }
    EXPECT_EQ(BaseCourante(), 2u);
    // The borrowed slot is free again.
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_FALSE(Liste->EstOccupe(i)) << i;
    EXPECT_EQ(LireIdentifiantBase(Chemin("absente.npr"), Instanciateur.get()), 0u);
    EXPECT_EQ(BaseCourante(), 2u);
}

TEST_F(UtilitaireParametresBase, TheBorrowedNumberIsNeverOneThatIsTaken) {
    // Number 0 free, number 1 taken: the reader goes to 2.
    ASSERT_NE(Liste->CreerBase(1, nullptr), nullptr);
    {
        TUtilitaireParametresBaseAmb lecteur(Chemin("absente.npr"), Instanciateur.get());
        EXPECT_EQ(lecteur.RangBase(), 2);
        EXPECT_TRUE(Liste->EstOccupe(1));
    }
    EXPECT_TRUE(Liste->EstOccupe(1));
    EXPECT_FALSE(Liste->EstOccupe(2));
    EXPECT_EQ(BaseCourante(), 0u);
}

TEST_F(UtilitaireParametresBase, ReadsTheParametersOfAWrittenBaseAndNotOfAnythingElse) {
    const QString base = Chemin("ecole.npr");
    {
        TCoupleEssai c(Instanciateur, 0);
        c.Creer(base);
        ASSERT_TRUE(c.Stockee->EstChargee());
    }
    Poser(Chemin("texte.npr"), "ceci n'est pas une base");
    {
        TUtilitaireParametresBaseAmb lecteur(base, Instanciateur.get());
        EXPECT_TRUE(lecteur.LireParametres());
        // Only the parameters: no table was read.
        EXPECT_EQ(static_cast<TBaseEssai*>(lecteur.NetBase()->BaseXi())->Matieres->NombreArticles(), 0u);
        // A store of another kind than a school base has no identifier.
        EXPECT_EQ(lecteur.BaseXiAmb(), nullptr);
        EXPECT_EQ(lecteur.IdentifiantBase(), 0u);
    }
    {
        TUtilitaireParametresBaseAmb lecteur(Chemin("texte.npr"), Instanciateur.get());
        EXPECT_FALSE(lecteur.LireParametres());
    }
    EXPECT_EQ(BaseCourante(), 0u);
}

TEST_F(UtilitaireParametresBase, TheOriginalBaseNameIsComparedWithoutCase) {
    TUtilitaireParametresBaseAmb lecteur(Chemin("absente.npr"), Instanciateur.get());
    const QString carte = QStringLiteral(
        "<CARTEIDENTITE><VERSION>AMBERON20</VERSION><NBMATIERES>3</NBMATIERES>"
        "<NOMBASEORIGINAL>Lycée Hugo</NOMBASEORIGINAL></CARTEIDENTITE>");
    const QString sansNom = QStringLiteral("<CARTEIDENTITE><VERSION>AMBERON20</VERSION></CARTEIDENTITE>");
    const struct {
        QString Carte;
        QString Nom;
        bool Attendu;
    } cas[] = {
        {carte, QStringLiteral("LYCÉE HUGO"), true},
        {carte, QStringLiteral("Lycée Rostand"), false},
        {carte, QString(), true},
        {QString(), QStringLiteral("Lycée Rostand"), true},
        {sansNom, QStringLiteral("Lycée Rostand"), true},
        // An unreadable card holds no name.
        {QStringLiteral("<CARTE"), QStringLiteral("Lycée Rostand"), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Carte.toStdString() + " / " + c.Nom.toStdString());
        EXPECT_EQ(lecteur.VerifierNomBaseOriginal(c.Carte, c.Nom), c.Attendu);
    }
}

} // namespace
