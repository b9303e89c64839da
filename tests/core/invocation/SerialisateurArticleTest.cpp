// Articles packed in their table's stored layout, through the interfaces the
// store implements (here a small fake table whose stored record differs from
// the article in memory).

#include "core/invocation/SerialisateurArticle.h"
#include "core/invocation/ModulesInvocation.h"
#include "core/invocation/SerialisationAuto.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "tests/core/invocation/IServiceEssai.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

// The article is TFicheEssai; its stored record is the rank on 2 bytes, then the name.
class TTableFiches : public TObjetInterfacable, public ITableArticlesInvocation, public INetTableArticlesInvocation {
    VSM_INTERFACES(TObjetInterfacable, ITableArticlesInvocation, INetTableArticlesInvocation)
public:
    TTableFiches() : TObjetInterfacable(false) {}
    int32_t TailleArticle() override { return int32_t(sizeof(TFicheEssai)); }
    void CopierArticle(const void* ASource, void* ADestination) override {
        *static_cast<TFicheEssai*>(ADestination) = *static_cast<const TFicheEssai*>(ASource);
        ++FCopies;
    }
    void ReinitialiserArticle(void* AArticle) override { *static_cast<TFicheEssai*>(AArticle) = TFicheEssai(); }
    QString NomNetTable() override { return QStringLiteral("Fiches"); }
    ITableArticlesInvocation* Table() override { return this; }
    void EcrireArticle(const void* AArticle, IFormatter* AFormateur) override {
        const auto* f = static_cast<const TFicheEssai*>(AArticle);
        if (f->Rang < 0)
            throw Exception(QStringLiteral("Rang impossible"));
        AFormateur->EcrireWord(uint16_t(f->Rang));
        AFormateur->EcrireChaine(f->Nom);
    }
    void LireArticle(void* AArticle, IFormatter* AFormateur) override {
        auto* f = static_cast<TFicheEssai*>(AArticle);
        uint16_t rang = 0;
        AFormateur->LireWord(rang);
        f->Rang = rang;
        AFormateur->LireChaine(f->Nom);
    }
    int FCopies = 0;
};

class TBaseFiches : public TObjetInterfacable, public IContexteSerialisation, public IContexteNetTablesInvocation {
    VSM_INTERFACES(TObjetInterfacable, IContexteSerialisation, IContexteNetTablesInvocation)
public:
    explicit TBaseFiches(TTableFiches* ATable) : FTable(ATable) {}
    INetTableArticlesInvocation* NetTableDeNom(const QString& ANom) override {
        return ANom == QLatin1String("Fiches") ? FTable : nullptr;
    }
    TTableFiches* FTable;
};

class SerialisateurArticleTest : public ::testing::Test {
protected:
    void SetUp() override { DeclarerClassesInvocation(); }
    IPtr<TBinaryFormatter> Formateur(TFlux* AFlux, bool AAvecBase = true) {
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(EncodageUTF8(), true, AFlux, false));
        if (AAvecBase)
            f->SetContexte(FBase);
        return f;
    }
    TTableFiches FTable;
    IPtr<IContexteSerialisation> FBase{Creer<TBaseFiches>(&FTable)};
};

} // namespace

TEST_F(SerialisateurArticleTest, PackedArticleIsTheStoredRecord) {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceEssai>();
    SerialisateurArticle::AffecterSerialisateurArticle(info.get(), QStringLiteral("ranger"), QStringLiteral("AFiche"),
                                                       &FTable);
    TInfoParametreServiceInvocable* p =
        info->GetInfoMethodeDeNom(QStringLiteral("Ranger"))->InfoParametre(QStringLiteral("AFiche"));
    ISerialisateurParametre* s = p->Serialisateur();
    EXPECT_EQ(s->TailleMemoire(), int32_t(sizeof(TFicheEssai)));

    TFicheEssai fiche{QStringLiteral("Zoé"), 12};
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f = Formateur(&flux);
    TConteneurParametre* c = p->CreerConteneurEx();
    p->CopierMemoireEx(&fiche, c->AdresseValeur(), false);
    EXPECT_EQ(FTable.FCopies, 1) << "the table's own copy";
    p->ConteneurVersFormateurEx(c, f.get(), false);
    p->DetruireConteneurEx(c, true);

    TFluxMemoire attendu;
    IPtr<TBinaryFormatter> g = Formateur(&attendu);
    FTable.EcrireArticle(&fiche, g.get());
    EXPECT_EQ(flux.Octets(), attendu.Octets());

    flux.SetPosition(0);
    c = p->CreerConteneurEx();
    p->FormateurVersConteneurEx(c, f.get(), false);
    TFicheEssai lu;
    p->CopierMemoireEx(c->AdresseValeur(), &lu, true);
    p->DetruireConteneurEx(c, true);
    EXPECT_EQ(lu.Nom, fiche.Nom);
    EXPECT_EQ(lu.Rang, fiche.Rang);

    // A conversion failure of the stored form reaches the caller.
    TFicheEssai mauvaise{QStringLiteral("x"), -1};
    c = p->CreerConteneurEx();
    p->CopierMemoireEx(&mauvaise, c->AdresseValeur(), false);
    EXPECT_THROW(p->ConteneurVersFormateurEx(c, f.get(), false), Exception);
    p->DetruireConteneurEx(c, true);

    EXPECT_THROW(SerialisateurArticle::AffecterSerialisateurArticle(info.get(), QStringLiteral("Absente"),
                                                                    QStringLiteral("AFiche"), &FTable),
                 EArgumentException);
}

TEST_F(SerialisateurArticleTest, ReadBackRebindsToTheTableOfTheSameName) {
    IPtr<ISerialisateurParametre> s(Creer<TSerialisateurArticle>(&FTable));
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f = Formateur(&flux);
    f->EcrireInterface(s.get(), &TFSComplet);

    flux.SetPosition(0);
    IPtr<IInterface> lu = f->LireInterface(&TFSComplet);
    auto* article = dynamic_cast<TSerialisateurArticle*>(ObjetDe(lu.get()));
    ASSERT_TRUE(article);
    EXPECT_EQ(article->NetTable(), static_cast<INetTableArticlesInvocation*>(&FTable));
    EXPECT_EQ(article->Table(), static_cast<ITableArticlesInvocation*>(&FTable));
    EXPECT_EQ(article->TailleMemoire(), int32_t(sizeof(TFicheEssai)));

    // Without a stored base the serializer stays unbound and refuses to pack.
    flux.SetPosition(0);
    IPtr<TBinaryFormatter> sansBase = Formateur(&flux, false);
    IPtr<IInterface> orphelin = sansBase->LireInterface(&TFSComplet);
    auto* seul = dynamic_cast<TSerialisateurArticle*>(ObjetDe(orphelin.get()));
    ASSERT_TRUE(seul);
    EXPECT_EQ(seul->Table(), nullptr);
    TFicheEssai fiche;
    TFicheEssai autre;
    EXPECT_THROW(seul->CopierMemoire(&fiche, &autre, true), EInvalidOperation);
}
