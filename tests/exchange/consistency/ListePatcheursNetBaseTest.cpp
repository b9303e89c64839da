// Patch lists run after a base is read: which patches run for a stored
// version, a conversion and the debug option; the counting summary; the
// report tree; the log of record numbers.

#include "exchange/consistency/ListePatcheursNetBase.h"

#include "core/options/OptionsLibrairies.h"
#include "model/tables/TableAmb_MotifAbsenceEleve.h"

#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vsm;

namespace {

TypeVersion V(std::vector<uint8_t> ANumeros) { return TypeVersion(ANumeros, QString()); }

// A list whose patches are given by the test; each records that it ran.
class TListeEssai : public TListePatcheursNetBase {
public:
    std::vector<TypePatcheur> Declares;
    std::vector<int> Executes;
    std::function<void(TListeEssai&)> Action;

    void DeclarerPatchs() override {
        for (std::size_t i = 0; i < Declares.size(); ++i) {
            const TypePatcheur& p = Declares[i];
            AjouterPatchEntreVersions(p.VersionMin, p.VersionMax, p.Options, [this, i] {
                Executes.push_back(int(i));
                if (Action)
                    Action(*this);
            });
        }
    }
    void Compter(int32_t ACorrigees, int32_t ANonCorrigees, const QString& ALibelle) {
        FNbCorrigees += ACorrigees;
        FNbNonCorrigees += ANonCorrigees;
        AjouterBilan(ALibelle);
    }
    void Signaler(const QString& AMessage) { AjouterErreur(AMessage); }
    void DeclarerAvant(const TypeVersion& AMax) {
        AjouterPatchAvantVersion(AMax, 0, [this] { Executes.push_back(-1); });
    }
};

// Restores the libraries' debug option.
class DebugLibrairies {
public:
    explicit DebugLibrairies(bool AValeur) : FAvant(OptionsLibrairies().debug) { OptionsLibrairies().debug = AValeur; }
    ~DebugLibrairies() { OptionsLibrairies().debug = FAvant; }

private:
    bool FAvant;
};

struct CasPatch {
    const char* Nom;
    TypeVersion Min, Max;
    TypeOptionsApplicationPatch Options;
    TypeVersion Base;
    bool Conversion;
    bool Debug;
    bool Execute;
};

class PatchApplique : public ::testing::TestWithParam<CasPatch> {};

TEST_P(PatchApplique, SelonVersionConversionEtDebug) {
    const CasPatch& c = GetParam();
    DebugLibrairies debug(c.Debug);
    IPtr<IListePatcheursNetBase> garde;
    auto* liste = Creer<TListeEssai>();
    garde = IPtr<IListePatcheursNetBase>(liste);
    liste->Declares.push_back(TypePatcheur{c.Min, c.Max, c.Options, {}});
    IPtr<IErreur> erreur;
    liste->Appliquer(c.Base, c.Conversion, erreur);
    EXPECT_EQ(!liste->Executes.empty(), c.Execute);
    EXPECT_FALSE(erreur);
}

const TypeOptionsApplicationPatch Conv = OptionPatch(OAP_SurConversionBase);
const TypeOptionsApplicationPatch Dbg = OptionPatch(OAP_DebugSeulement);

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchApplique,
    ::testing::Values(
        CasPatch{"SansBornesALaLecture", {}, {}, 0, V({12}), false, false, true},
        CasPatch{"BorneMaxExclue", {}, V({12}), 0, V({12}), false, false, false},
        CasPatch{"JusteSousLaBorneMax", {}, V({12}), 0, V({11}), false, false, true},
        CasPatch{"DouzeSousDouzeZeroZeroUn", {}, V({12, 0, 0, 1}), 0, V({12}), false, false, true},
        CasPatch{"BorneMinIncluse", V({10}), V({12}), 0, V({10}), false, false, true},
        CasPatch{"SousLaBorneMin", V({10}), V({12}), 0, V({9, 9}), false, false, false},
        CasPatch{"BaseSansVersionSousToutesBornes", {}, V({1}), 0, V({}), false, false, true},
        CasPatch{"BaseSansVersionSousLaBorneMin", V({1}), {}, 0, V({}), false, false, false},
        CasPatch{"ConversionSansBornesSansConversion", {}, {}, Conv, V({12}), false, false, false},
        CasPatch{"ConversionSansBornesAvecConversion", {}, {}, Conv, V({12}), true, false, true},
        CasPatch{"ConversionBorneeBaseAncienne", {}, V({13}), Conv, V({12}), false, false, true},
        CasPatch{"ConversionBorneeHorsBornesAvecConversion", {}, V({12}), Conv, V({12}), true, false, true},
        CasPatch{"ConversionBorneeHorsBornesSansConversion", {}, V({12}), Conv, V({12}), false, false, false},
        CasPatch{"DebugSansOptionDebug", {}, {}, Dbg, V({12}), true, false, false},
        CasPatch{"DebugBorneSansOptionDebug", {}, V({13}), Dbg, V({12}), true, false, false},
        CasPatch{"DebugAvecOptionDebug", {}, {}, Dbg, V({12}), false, true, true}),
    [](const ::testing::TestParamInfo<CasPatch>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(ListePatcheursNetBase, ExecuteDansLOrdreDeDeclaration) {
    IPtr<IListePatcheursNetBase> garde;
    auto* liste = Creer<TListeEssai>();
    garde = IPtr<IListePatcheursNetBase>(liste);
    liste->Declares = {TypePatcheur{{}, {}, 0, {}}, TypePatcheur{{}, V({5}), 0, {}}, TypePatcheur{{}, {}, 0, {}}};
    IPtr<IErreur> erreur;
    liste->Appliquer(V({4}), false, erreur);
    EXPECT_EQ(liste->Executes, (std::vector<int>{0, 1, 2}));
}

TEST(ListePatcheursNetBase, NouvelleDeclareUneSeuleFois) {
    auto* liste = TListePatcheursNetBase::Nouvelle<TListeEssai>(nullptr);
    IPtr<IListePatcheursNetBase> garde(liste);
    liste->DeclarerAvant(V({3}));
    IPtr<IErreur> erreur;
    liste->Appliquer(V({2}), false, erreur);
    EXPECT_EQ(liste->Executes, (std::vector<int>{-1}));
    EXPECT_EQ(liste->Patchs().size(), 1u);
}

TEST(ListePatcheursNetBase, BilanEtArbreDuRapport) {
    IPtr<IListePatcheursNetBase> garde;
    auto* liste = Creer<TListeEssai>();
    garde = IPtr<IListePatcheursNetBase>(liste);
    liste->Declares = {TypePatcheur{}, TypePatcheur{}, TypePatcheur{}};
    liste->Action = [](TListeEssai& l) {
        switch (l.Executes.back()) {
        case 0:
            l.Compter(2, 1, QStringLiteral("Correction des absences"));
            break;
        case 1:
            // The counters start again from 0: nothing counted, nothing said.
            l.Compter(0, 0, QStringLiteral("Rien"));
            break;
        default:
            l.Signaler(QStringLiteral("3 élèves sans classe"));
        }
    };
    IPtr<IErreur> erreur;
    liste->Appliquer(V({1}), false, erreur);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->Message(), QString(36, QLatin1Char('-')));
    ASSERT_EQ(erreur->NombreResultats(), 1);
    IResultat* liste1 = erreur->Resultats()[0].get();
    EXPECT_EQ(liste1->Message(), QStringLiteral("TListeEssai"));
    ASSERT_EQ(liste1->NombreResultats(), 2);
    EXPECT_EQ(liste1->Resultats()[0]->Message(),
              QStringLiteral("Correction des absences - (2 corrigées, 1 non corrigées)"));
    EXPECT_EQ(liste1->Resultats()[1]->Message(), QStringLiteral("3 élèves sans classe"));
}

TEST(ListePatcheursNetBase, SansConstatPasDErreur) {
    IPtr<IListePatcheursNetBase> garde;
    auto* liste = Creer<TListeEssai>();
    garde = IPtr<IListePatcheursNetBase>(liste);
    liste->Declares = {TypePatcheur{}};
    liste->Action = [](TListeEssai& l) { l.Compter(0, 0, QStringLiteral("Rien")); };
    IPtr<IErreur> erreur(Creer<TErreur>(QStringLiteral("ancien")));
    liste->Appliquer(V({1}), true, erreur);
    EXPECT_FALSE(erreur);
}

TEST(ListePatcheursNetBase, ExceptionDUnPatchRemonte) {
    IPtr<IListePatcheursNetBase> garde;
    auto* liste = Creer<TListeEssai>();
    garde = IPtr<IListePatcheursNetBase>(liste);
    liste->Declares = {TypePatcheur{}, TypePatcheur{}};
    liste->Action = [](TListeEssai&) { throw Exception(QStringLiteral("panne")); };
    IPtr<IErreur> erreur;
    EXPECT_THROW(liste->Appliquer(V({1}), false, erreur), Exception);
    EXPECT_EQ(liste->Executes, (std::vector<int>{0}));
}

TEST(ListePatcheursNetBase, PassePourLeContratDuPatcheurDeBase) {
    IPtr<IPatcheurBase> patcheur(Creer<TListeEssai>());
    auto* liste = static_cast<TListeEssai*>(ObjetDe(patcheur.get()));
    liste->Declares = {TypePatcheur{}};
    liste->Action = [](TListeEssai& l) { l.Signaler(QStringLiteral("vu")); };
    IPtr<IErreur> erreur;
    patcheur->Appliquer(nullptr, V({1}), false, erreur);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->Resultats()[0]->Resultats()[0]->Message(), QStringLiteral("vu"));
}

TEST(RapportPatcheur, GardeLesArticlesExistantsEtRefuseLesDoublons) {
    essai::TBaseAmbEssai base;
    auto& motifs = base.FBase.Xi<TXiMotifAbsenceEleve>();
    TypeMotifAbsenceEleve m;
    motifs.InitialiserArticle(m);
    m.Libelle = QStringLiteral("A");
    const uint32_t a = motifs.Creer(m);
    m.Libelle = QStringLiteral("B");
    const uint32_t b = motifs.Creer(m);

    TRapportPatcheur rapport;
    EXPECT_TRUE(
        rapport.Add(QStringLiteral("public"), QStringLiteral("debug"), TypeEnsembleCardinal{b, 999, a}, &motifs));
    EXPECT_FALSE(rapport.Add(QStringLiteral("public"), QStringLiteral("debug"), TypeEnsembleCardinal{a}, &motifs));
    EXPECT_TRUE(rapport.Add(QStringLiteral("publicdebug"), QString(), TypeEnsembleCardinal{}, &motifs));
    ASSERT_EQ(rapport.Count(), 2);
    const auto& premier = *rapport.begin();
    EXPECT_EQ(premier.first.MessagePublic, QStringLiteral("public"));
    EXPECT_EQ(premier.second.ClasseXi, &typeid(TXiMotifAbsenceEleve));
    EXPECT_EQ(premier.second.Idents, (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));
}

} // namespace
