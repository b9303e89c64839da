// The names of generated class parts: fitting the fragments into 16
// characters in their cutting order, the pattern of each generation kind
// from the naming settings, and the first free name of a partition.

#include "model/settings/ParametresRessources.h"
#include "model/tables/TableAmb_Matiere.h"
#include "services/structure/UtilitaireAmb_NommagePartie.h"
#include "tests/services/structure/BaseServicesStructure.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using namespace essai;
using namespace NommagePartie;

TEST(NommagePartie, FragmentsAreCutInTheirOrderDownToTheirMinimum) {
    struct Cas {
        const char* Nom;
        std::vector<TypeFragment> Fragments;
        QString Attendu;
    };
    const TypeFragment marque{QStringLiteral("&#"), -1, -1};
    const Cas cas[] = {
        {"fits as it is", {{QStringLiteral("6A"), 2, 1}, {QStringLiteral("P."), 1, 3}, marque}, QStringLiteral("6AP.&#")},
        {"the class alone absorbs the excess",
         {{QStringLiteral("ABCDEFGHIJKLMNOPQRST"), 2, 1}, {QStringLiteral("P."), 1, 3}, marque},
         QStringLiteral("ABCDEFGHIJKLP.&#")},
        {"class, then subject, then prefix",
         {{QStringLiteral("ABCDEFGHIJ"), 2, 1},
          {QStringLiteral("MATHEM"), 2, 2},
          {QStringLiteral("PREFIXELONG"), 1, 3},
          marque},
         QStringLiteral("ABMAPREFIXELON&#")},
        {"a fragment under its minimum stays whole",
         {{QStringLiteral("A"), 2, 1}, {QStringLiteral("MATHEMATIQUES"), 2, 2}, {QStringLiteral("P."), 1, 3}, marque},
         QStringLiteral("AMATHEMATIQUP.&#")},
        {"the marker is never cut",
         {{QStringLiteral("ABCDEFGHIJKLMNOP"), 1, 3}, {QStringLiteral("&&"), -1, -1}},
         QStringLiteral("ABCDEFGHIJKLMN&&")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(AjusterFragments(c.Fragments, cLongueurMaxNomPartie), c.Attendu) << c.Nom;
}

TEST(NommagePartie, APatternEndsWithAtMostOneMarker) {
    TypeFragment texte, marque;
    DecouperModele(QStringLiteral("Groupe &&"), texte, marque);
    EXPECT_EQ(texte.Str, QStringLiteral("Groupe "));
    EXPECT_EQ(marque.Str, QStringLiteral("&&"));
    DecouperModele(QStringLiteral("demi&"), texte, marque);
    EXPECT_EQ(texte.Str, QStringLiteral("demi&"));
    EXPECT_TRUE(marque.Str.isEmpty());
}

TEST(NommagePartie, DisambiguationNeedsRoomForItsSuffix) {
    QString base = QStringLiteral("6A demi");
    EXPECT_EQ(Desambiguiser(base, 1, true, 16), QStringLiteral("6A demi_1"));
    EXPECT_EQ(base, QStringLiteral("6A demi_")) << "the blank mark stays for the later tries";
    EXPECT_EQ(Desambiguiser(base, 2, false, 16), QStringLiteral("6A demi_B"));
    EXPECT_EQ(Desambiguiser(base, -1, true, 4), QStringLiteral("6A d"));
    try {
        Desambiguiser(base, 100, true, 2);
        ADD_FAILURE() << "a suffix longer than the room";
    } catch (const ENommagePartie& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Pas assez de place pour désambiguïser un nom"));
    }
}

class NommagePartieBase : public ::testing::Test, protected TBaseServicesStructure {
protected:
    NommagePartieBase() {
        FNommage = TypeNommagePartie::ParDefaut();
        FBase.ParametresRessources().SetNommageParties(FNommage);
        TypePartition p;
        p.Nom = QStringLiteral("Dédoublement");
        p.NumeroClasse = FClasse;
        FPartition = FBase.Xi<TXiPartition>().Creer(p);
    }
    void Regler(const std::function<void(TypeNommagePartie&)>& AChangement) {
        AChangement(FNommage);
        FBase.ParametresRessources().SetNommageParties(FNommage);
    }
    QString Modele(uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AMatiere = 0) {
        return ConstruireModeleNomPartie(FBase, AClasse, AGenre, QStringLiteral("Atelier"), false, AMatiere);
    }
    // The first free names of the pattern, each taken by a new part in turn.
    std::vector<QString> Noms(const QString& AModele, int ANombre) {
        std::vector<QString> r;
        for (int i = 0; i < ANombre; ++i) {
            r.push_back(NomPartieLibre(FBase, AModele, FPartition));
            AjouterPartie(r.back());
        }
        return r;
    }
    void AjouterPartie(const QString& ANom) {
        TypePartieDeClasse k;
        FBase.Xi<TXiPartieDeClasse>().InitialiserArticle(k);
        k.Nom = ANom;
        k.NumeroClasse = FClasse;
        k.NumeroPartition = FPartition;
        FBase.Xi<TXiPartieDeClasse>().Creer(k);
    }

    TypeNommagePartie FNommage;
    uint32_t FPartition = 0;
};

TEST_F(NommagePartieBase, PatternsFollowTheNamingSettings) {
    EXPECT_EQ(Modele(FClasse, GAPDedoublement), QStringLiteral("6AP.&#"));
    EXPECT_EQ(Modele(FClasse, GAPAutre), QStringLiteral("6AAtelierP&#"));
    EXPECT_TRUE(Modele(FClasse, GAPAucun).isEmpty());

    const uint32_t longue = FArticles.Classe(QStringLiteral("Terminale S option"));
    const QString modele = Modele(longue, GAPDedoublement);
    EXPECT_EQ(modele, QStringLiteral("Terminale S P.&#")) << "the class text is cut first";
    EXPECT_EQ(modele.length(), 16);

    TypeMatiere m;
    FBase.Xi<TXiMatiere>().InitialiserArticle(m);
    m.Libelle = QStringLiteral("Mathématiques");
    m.Code = QStringLiteral("MATHS");
    const uint32_t maths = FBase.Xi<TXiMatiere>().Creer(m);
    EXPECT_EQ(Modele(FClasse, GAPMatiere, maths), QStringLiteral("6AMATHSP&#"));
    EXPECT_EQ(ConstruireModeleNomPartie(FBase, FClasse, GAPMatiere, QString(), true, maths),
              QStringLiteral("6AMathémP&#"));

    Regler([](TypeNommagePartie& n) {
        n.FPrefixerPartiesDblAvecClasse = false;
        n.FPrefixerAvecMatiere = false;
    });
    EXPECT_EQ(Modele(FClasse, GAPDedoublement), QStringLiteral("P.&#"));
    EXPECT_EQ(Modele(FClasse, GAPMatiere, maths), QStringLiteral("6AP&#"));
}

TEST_F(NommagePartieBase, FreeNamesAreNumberedLetteredOrMarked) {
    struct Cas {
        QString Suffixe;
        std::vector<QString> Noms;
    };
    const Cas cas[] = {
        {QStringLiteral("P.&#"), {QStringLiteral("6AP.1"), QStringLiteral("6AP.2"), QStringLiteral("6AP.3")}},
        {QStringLiteral("Groupe &&"), {QStringLiteral("6AGroupe A"), QStringLiteral("6AGroupe B")}},
        {QStringLiteral(" demi"), {QStringLiteral("6A demi"), QStringLiteral("6A demi_1"), QStringLiteral("6A demi_2")}},
    };
    for (const Cas& c : cas) {
        Regler([&](TypeNommagePartie& n) { n.FSuffixePartiesDbl = c.Suffixe; });
        EXPECT_EQ(Noms(Modele(FClasse, GAPDedoublement), int(c.Noms.size())), c.Noms) << c.Suffixe.toStdString();
    }
    EXPECT_EQ(Noms(QString(), 2), (std::vector<QString>{QStringLiteral("_1"), QStringLiteral("_2")}));
}

TEST_F(NommagePartieBase, TheSearchForAFreeNameIsBounded) {
    for (int i = 1; i <= 1000; ++i)
        AjouterPartie(QStringLiteral("_%1").arg(i));
    try {
        NomPartieLibre(FBase, QString(), FPartition);
        ADD_FAILURE() << "every candidate is taken";
    } catch (const ENommagePartie& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Impossibilite répétée de créer des parties"));
    }
}

} // namespace
} // namespace vsm
