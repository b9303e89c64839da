// The stored forms of the history of averages: students, teachers and classes
// in the table their kind names, and the older grades files whose resources
// that had left went to the history tables through converters.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Historique.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Historique.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_ProfesseurHistorique.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetHistoriques : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetHistoriques() {
        FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        FProfesseur = FArticles.Professeur(QStringLiteral("Dupont"));
        TypeProfesseurHistorique h;
        FBase.Xi<TXiProfesseurHistorique>().InitialiserArticle(h);
        h.Nom = QStringLiteral("Ancien");
        FProfesseurHistorique = FBase.Xi<TXiProfesseurHistorique>().Creer(h);
    }

    template <class TNet>
    TNet* Instancier(uint8_t AProduit, const TypeVersion& AVersion) {
        TBaseNetEssai::Instancier(AProduit, AVersion);
        return Net<TNet>(u"HISTORIQUE");
    }
    // A converter of resources kept apart, registered under its name.
    TConvertisseurRessourceHistorique* Separation(const char16_t* ANom) {
        auto* c = Creer<TConvertisseurRessourceHistorique>();
        Convertisseurs().AjouterConvertisseur(QString::fromUtf16(ANom),
                                              IPtr<IInterface>(static_cast<ITranslateurCardinal*>(c)));
        return c;
    }


    uint32_t FEleve = 0, FProfesseur = 0, FProfesseurHistorique = 0;
};

TEST_F(NetHistoriques, TheKindSaysWhichTableHoldsTheResource) {
    auto* net = Instancier<TNetHistorique>(POV_AMBERON, V({20, 0, 0, 0}));
    ASSERT_NE(net, nullptr);
    TypeHistorique h;
    h.GenreEleveHistorique = EH_Eleve;
    h.NumeroEleve = FEleve;
    h.GenreProfesseurHistorique = PH_ProfesseurHistorique;
    h.NumeroProfesseur = FProfesseurHistorique;
    h.MoyenneEleve = 1450;
    TypeNetHistorique s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(h, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.IdentProfesseur, Ident<TXiProfesseurHistorique>(FProfesseurHistorique));
    TypeHistorique lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroProfesseur, FProfesseurHistorique);
    EXPECT_EQ(lu.NumeroEleve, FEleve);
    EXPECT_EQ(lu.MoyenneEleve, 1450);

    // The student is required.
    s.IdentEleve = 0;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiEleve - IDENT = 0")});
}

TEST_F(NetHistoriques, AGradesFileOfVersion11SendsATeacherWhoLeftToTheHistoryTeachers) {
    auto* net = Instancier<TNetHistoriqueKORAvant12_0_0>(POV_KORVANE, V({11}));
    ASSERT_NE(net, nullptr);
    Separation(NomConvertisseurEleveHistorique)->Ajouter(30, Ident<TXiEleve>(FEleve), false);
    auto* profs = Separation(NomConvertisseurProfesseurHistorique);
    profs->Ajouter(7, Ident<TXiProfesseurHistorique>(FProfesseurHistorique), true);
    profs->Ajouter(8, Ident<TXiProfesseur>(FProfesseur), false);

    struct Cas {
        uint32_t IdentProfesseur;
        TypeGenreProfesseurHistorique Genre;
        uint32_t Numero;
    };
    for (const Cas& c : {Cas{7, PH_ProfesseurHistorique, FProfesseurHistorique}, Cas{8, PH_Professeur, FProfesseur},
                         Cas{9, PH_Professeur, 0}}) {
        TypeNetHistoriqueKORAvant12_0_0 s;
        s.IdentEleve = 30;
        s.IdentProfesseur = c.IdentProfesseur;
        s.Annee = 2009;
        TypeHistorique h;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &h, e, false);
        EXPECT_FALSE(e) << c.IdentProfesseur;
        EXPECT_EQ(h.GenreProfesseurHistorique, c.Genre);
        EXPECT_EQ(h.NumeroProfesseur, c.Numero);
        EXPECT_EQ(h.GenreEleveHistorique, EH_Eleve);
        EXPECT_EQ(h.NumeroEleve, FEleve);
        EXPECT_EQ(h.GenreClasseHistorique, CH_Classe);
        EXPECT_EQ(h.Annee, 2009u);
    }

    // A student the converter does not know is missing, which is an error.
    TypeNetHistoriqueKORAvant12_0_0 s;
    s.IdentEleve = 31;
    TypeHistorique h;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &h, e, false);
    EXPECT_EQ(h.NumeroEleve, 0u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiEleve - IDENT = 0")});
}

} // namespace
} // namespace vsm
