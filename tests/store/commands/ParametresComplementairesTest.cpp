#include "store/commands/ParametresComplementaires.h"

#include "core/journal/Traceur.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/Resultat.h"
#include "platform/rtl/Conversions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace vsm;

namespace {

struct TBanc {
    explicit TBanc(const QByteArray& AOctets = QByteArray()) : Flux(AOctets) {
        Formateur = IPtr<TBinaryFormatter>(Creer<TBinaryFormatter>(nullptr, true, &Flux, false));
    }
    TFluxMemoire Flux;
    IPtr<TBinaryFormatter> Formateur;
};

QByteArray OctetsDouble(double AValeur) { return QByteArray(reinterpret_cast<const char*>(&AValeur), 8); }

// An interfaced object that counts its destructions, tracable or not.
class TTemoin : public TObjetInterfacable {
public:
    explicit TTemoin(int* ACompteur) : TObjetInterfacable(true), FCompteur(ACompteur) {}
    ~TTemoin() override { ++*FCompteur; }

private:
    int* FCompteur;
};

class TTemoinTracable : public TCustomTracable {
public:
    QString TracerAttributs(TCustomTraceur* ATraceur) override {
        return ATraceur->TracerAttribut(QStringLiteral("Temoin"), QStringLiteral("oui"));
    }
};

class ParametresComplementaires : public ::testing::Test {
protected:
    void SetUp() override {
        TCustomParametre::DeclarerClassesParametres();
        DeclarerParametresComplementaires();
    }
};

} // namespace

TEST_F(ParametresComplementaires, EmptyValueIsZeroAndOnlyNaNIsNull) {
    IPtr<TParametreDuree> duree(Creer<TParametreDuree>(QStringLiteral("d"), TypeDuree(2.5)));
    IPtr<TParametreSingle> simple(Creer<TParametreSingle>(QStringLiteral("s"), 2.5f));
    TypeDuree d = duree->GetValeur();
    float f = simple->GetValeur();
    TMethodesDuree::Vider(d, false);
    TMethodesSingle::Vider(f, false);
    EXPECT_EQ(d.FValeur, 0.0);
    EXPECT_EQ(f, 0.0f);
    EXPECT_FALSE(TMethodesDuree::EstValeurNulle(d)) << "an emptied duration holds 0.0, which is not null";
    EXPECT_FALSE(TMethodesSingle::EstValeurNulle(f));
    EXPECT_TRUE(TMethodesDuree::EstValeurNulle(TypeDuree(std::nan(""))));
    EXPECT_TRUE(TMethodesSingle::EstValeurNulle(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(TMethodesInterface::EstValeurNulle(nullptr));
}

TEST_F(ParametresComplementaires, OrdersAreExactAndModeOneReverses) {
    // Durations compare exactly here, where TypeDuree itself is tolerant.
    const TypeDuree a(1.0), b(1.0 + 1e-13);
    EXPECT_EQ(TMethodesDuree::Comparer(a, b), -1);
    EXPECT_EQ(TMethodesDuree::Comparer(b, a), 1);
    EXPECT_EQ(TMethodesDuree::Comparer(a, a), 0);
    EXPECT_EQ(TMethodesDuree::Comparer(a, b, 1), 1);
    EXPECT_EQ(TMethodesSingle::Comparer(1.0f, 2.0f), -1);
    EXPECT_EQ(TMethodesSingle::Comparer(1.0f, 2.0f, 1), 1);

    int detruits = 0;
    IPtr<IInterface> x(Creer<TTemoin>(&detruits)->Interface());
    IPtr<IInterface> y(Creer<TTemoin>(&detruits)->Interface());
    const int attendu = x.get() < y.get() ? -1 : 1;
    EXPECT_EQ(TMethodesInterface::Comparer(x, y), attendu);
    EXPECT_EQ(TMethodesInterface::Comparer(x, y, 1), -attendu);
    EXPECT_EQ(TMethodesInterface::Comparer(x, x), 0);
}

// A single travels as an 8-byte real and comes back unchanged.
TEST_F(ParametresComplementaires, SingleTravelsAsAnEightByteReal) {
    for (float v : {0.1f, -3.5f, 1e-38f, FLT_MAX, -0.0f, std::numeric_limits<float>::denorm_min()}) {
        TBanc ecrit;
        TMethodesSingle::Serialiser(v, ecrit.Formateur.get(), &TFSComplet);
        EXPECT_EQ(ecrit.Flux.Octets(), OctetsDouble(double(v))) << v;
        TBanc lu(ecrit.Flux.Octets());
        const float relu = TMethodesSingle::Deserialiser(lu.Formateur.get(), &TFSComplet);
        EXPECT_EQ(std::memcmp(&relu, &v, sizeof v), 0) << v;
    }
    TBanc ecrit;
    TMethodesDuree::Serialiser(TypeDuree(1.25), ecrit.Formateur.get(), &TFSComplet);
    EXPECT_EQ(ecrit.Flux.Octets(), OctetsDouble(1.25));
}

TEST_F(ParametresComplementaires, TypeNamesLeadToTheirBoxes) {
    struct Cas {
        const char* type;
        const TClasseParametre* classe;
    };
    const Cas cas[] = {
        {"TypeDuree", &TParametreDuree::Classe},
        {"SINGLE", &TParametreSingle::Classe},
        {"Single", &TParametreSingle::Classe},
        {"IINTERFACE", &TParametreInterface::Classe},
    };
    for (const Cas& c : cas) {
        IPtr<ICustomParametre> p = TCustomParametre::InstancierParNomType(c.type, QStringLiteral("nom"));
        ASSERT_TRUE(p) << c.type;
        EXPECT_EQ(p->GetObjet()->ClasseParametre(), c.classe) << c.type;
        EXPECT_EQ(p->GetNom(), "nom");
    }
}

TEST_F(ParametresComplementaires, ReplacingAnInterfaceReleasesThePreviousOne) {
    int detruits = 0;
    {
        IPtr<TParametreInterface> boite(Creer<TParametreInterface>(QStringLiteral("i")));
        boite->SetValeur(IPtr<IInterface>(Creer<TTemoin>(&detruits)->Interface()));
        EXPECT_EQ(detruits, 0) << "the box holds its interface";
        boite->SetValeur(IPtr<IInterface>(Creer<TTemoin>(&detruits)->Interface()));
        EXPECT_EQ(detruits, 1) << "the previous interface was released";
        boite->SetValeur(boite->GetValeur());
        EXPECT_EQ(detruits, 1) << "setting the same interface again keeps it";
        EXPECT_TRUE(boite->GetValeur());
    }
    EXPECT_EQ(detruits, 2) << "the box releases its interface when it goes";
}

TEST_F(ParametresComplementaires, AnInterfaceBoxTravelsWithItsObject) {
    IPtr<TParametreInterface> boite(Creer<TParametreInterface>(
        QStringLiteral("ResultatTraiter"), IPtr<IInterface>(Creer<TErreur>(QStringLiteral("refusé"))->Interface())));
    TBanc ecrit;
    boite->Serialiser(ecrit.Formateur.get(), &TFSComplet);

    TBanc lu(ecrit.Flux.Octets());
    IPtr<TParametreInterface> relue(Creer<TParametreInterface>());
    relue->Deserialiser(lu.Formateur.get(), &TFSComplet);
    EXPECT_EQ(relue->Nom(), "ResultatTraiter");
    IPtr<IResultat> r = Supports<IResultat>(relue->GetValeur().get());
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(r->Message(), "refusé");
    EXPECT_EQ(lu.Flux.Restant(), 0);
}

TEST_F(ParametresComplementaires, TracesNameTheTypeAndTheValue) {
    TCustomTraceur traceur;
    IPtr<TParametreInterface> boite(Creer<TParametreInterface>(QStringLiteral("i")));
    QString trace = boite->TracerDonnee(&traceur);
    EXPECT_TRUE(trace.contains("IINTERFACE") && trace.contains("$00000000") && trace.contains("NIL"))
        << trace.toStdString();

    int detruits = 0;
    boite->SetValeur(IPtr<IInterface>(Creer<TTemoin>(&detruits)->Interface()));
    trace = boite->TracerDonnee(&traceur);
    EXPECT_TRUE(trace.contains("Interface non traçable")) << trace.toStdString();
    EXPECT_TRUE(trace.contains("$" + IntToHex(uint64_t(reinterpret_cast<uintptr_t>(boite->GetValeur().get())), 8)));

    boite->SetValeur(IPtr<IInterface>(Creer<TTemoinTracable>()->Interface()));
    trace = boite->TracerDonnee(&traceur);
    EXPECT_TRUE(trace.contains("Temoin")) << "the object's own trace: " << trace.toStdString();

    boite->SetTraceActive(false);
    EXPECT_TRUE(boite->TracerDonnee(&traceur).isEmpty());

    IPtr<TParametreDuree> duree(Creer<TParametreDuree>(QStringLiteral("d"), TypeDuree(1.5)));
    trace = duree->TracerDonnee(&traceur);
    EXPECT_TRUE(trace.contains("TypeDuree") && trace.contains("Valeur")) << trace.toStdString();
    IPtr<TParametreSingle> simple(Creer<TParametreSingle>(QStringLiteral("s"), 0.5f));
    trace = simple->TracerDonnee(&traceur);
    EXPECT_TRUE(trace.contains("SINGLE")) << trace.toStdString();
}
