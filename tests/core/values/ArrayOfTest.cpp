#include "core/values/ArrayOf.h"

#include "core/journal/Traceur.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/Formatter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vsm;

namespace {

QByteArray Octets(const char* AHex) { return QByteArray::fromHex(AHex); }
QByteArray Chaine(const QString& ATexte) {
    const QByteArray utf8 = ATexte.toUtf8();
    const int32_t n = int32_t(utf8.size());
    return QByteArray(reinterpret_cast<const char*>(&n), 4) + utf8;
}
QByteArray Entier(int32_t AValeur) { return QByteArray(reinterpret_cast<const char*>(&AValeur), 4); }

struct TBanc {
    explicit TBanc(bool AAvecTaille, const QByteArray& AOctets = QByteArray()) : Flux(AOctets) {
        TBinaryFormatter* f = AAvecTaille ? Creer<TBinaryFormatterWithSize>(nullptr, true, &Flux, false)
                                          : Creer<TBinaryFormatter>(nullptr, true, &Flux, false);
        Formateur = IPtr<TBinaryFormatter>(f);
    }
    TFluxMemoire Flux;
    IPtr<TBinaryFormatter> Formateur;
};

// Arrays belong to their holder.
struct TDetruireTableau {
    void operator()(TCustomArray* ATableau) const { ATableau->Detruire(); }
};
template <class A>
using TPossede = std::unique_ptr<A, TDetruireTableau>;

template <class A, class... Args>
TPossede<A> Nouveau(Args... AArgs) {
    return TPossede<A>(Creer<A>(AArgs...));
}

template <class A>
std::vector<typename A::Valeur> Contenu(const A& ATableau) {
    std::vector<typename A::Valeur> r;
    for (auto v : ATableau)
        r.push_back(v);
    return r;
}

class TTemoin : public TObjetInterfacable {
public:
    TTemoin(int* ACompteur, int32_t ARang) : TObjetInterfacable(false), FCompteur(ACompteur), Rang(ARang) {}
    ~TTemoin() override { ++*FCompteur; }

private:
    int* FCompteur;

public:
    int32_t Rang;
};

class ArrayOfTest : public ::testing::Test {
protected:
    void SetUp() override {
        TCustomParametre::DeclarerClassesParametres();
        TCustomArray::DeclarerClassesArrays();
    }
};

TEST_F(ArrayOfTest, WritesItsCompleteRecordInBothFormats) {
    auto a = Nouveau<TArrayOfInteger>(4, 10);
    a->Ajouter(7);
    a->Ajouter(-1);
    TBanc binaire(false);
    binaire.Formateur->EcrireObjet(a->Interface(), &TFSComplet);
    const QByteArray attendu = Chaine("TARRAYOFINTEGER") + Entier(4) + Entier(10) + Octets("00") + Octets("00") +
                               Entier(0) + Chaine("NIL") + Octets("00") + Octets("01") + Octets("01") + Entier(2) +
                               Entier(7) + Entier(-1);
    EXPECT_EQ(binaire.Flux.Octets().toHex(), attendu.toHex());

    TBanc avecTaille(true);
    avecTaille.Formateur->EcrireObjet(a->Interface(), &TFSComplet);
    const QByteArray quatre = Entier(4), un = Entier(1);
    const QByteArray attenduAvecTaille = Chaine("TARRAYOFINTEGER") + quatre + Entier(4) + quatre + Entier(10) + un +
                                         Octets("00") + un + Octets("00") + quatre + Entier(0) + Chaine("NIL") + un +
                                         Octets("00") + un + Octets("01") + un + Octets("01") + quatre + Entier(2) +
                                         quatre + Entier(7) + quatre + Entier(-1);
    EXPECT_EQ(avecTaille.Flux.Octets().toHex(), attenduAvecTaille.toHex());
}

// Every listed array class, filled, written and read back whole in both formats.
TEST_F(ArrayOfTest, EveryArrayClassRoundTripsWithItsFlagsAndElements) {
    int detruits = 0;
    std::vector<TPossede<TCustomArray>> tableaux;
    {
        auto s = Nouveau<TArrayOfString>(0, 5);
        s->Ajouter("béta");
        s->Ajouter("Alpha");
        s->SetToujoursTrie(true);
        tableaux.emplace_back(s.release());
        auto c = Nouveau<TArrayOfCardinal>(10, 100);
        c->Ajouter(4294967295u);
        c->Ajouter(0);
        c->MarquerNonTrie();
        tableaux.emplace_back(c.release());
        auto n = Nouveau<TArrayOfNumero>(false, true);
        n->Ajouter(12);
        n->Ajouter(3);
        n->SetTraceActive(false);
        tableaux.emplace_back(n.release());
        auto i = Nouveau<TArrayOfInteger>();
        i->Ajouter(-5);
        i->SetModeComparaison(1);
        tableaux.emplace_back(i.release());
        auto o = Nouveau<TArrayOfObject>();
        TParametreInteger* boite = Creer<TParametreInteger>("x", 42);
        boite->AnnulerLiberationAutomatique();
        o->Ajouter(boite);
        o->Ajouter(nullptr);
        o->SetLibererElements(true);
        tableaux.emplace_back(o.release());
    }
    for (const auto& source : tableaux) {
        for (bool avecTaille : {false, true}) {
            SCOPED_TRACE(
                QStringLiteral("%1 %2").arg(QLatin1String(source->ClasseArray()->Nom)).arg(avecTaille).toStdString());
            TBanc ecriture(avecTaille);
            ecriture.Formateur->EcrireObjet(source->Interface(), &TFSComplet);
            TBanc lecture(avecTaille, ecriture.Flux.Octets());
            TPossede<TCustomArray> relu(
                dynamic_cast<TCustomArray*>(ObjetDe(lecture.Formateur->LireObjet(&TFSComplet))));
            ASSERT_TRUE(relu);
            EXPECT_EQ(relu->ClasseArray(), source->ClasseArray());
            EXPECT_EQ(relu->NombreElements(), source->NombreElements());
            EXPECT_EQ(relu->Taille(), source->Taille());
            EXPECT_EQ(relu->IncrementTaille(), source->IncrementTaille());
            EXPECT_EQ(relu->LibererElements(), source->LibererElements());
            EXPECT_EQ(relu->Trie(), source->Trie());
            EXPECT_EQ(relu->ModeComparaison(), source->ModeComparaison());
            EXPECT_EQ(relu->ToujoursTrie(), source->ToujoursTrie());
            EXPECT_EQ(relu->DoublonsAutorises(), source->DoublonsAutorises());
            EXPECT_EQ(relu->GetTraceActive(), source->GetTraceActive());
            EXPECT_EQ(lecture.Flux.Position(), lecture.Flux.Size());
            // Written again, the copy gives the same bytes (objects apart: they are new objects).
            if (!source->Descripteur().EstObjet) {
                TBanc encore(avecTaille);
                encore.Formateur->EcrireObjet(relu->Interface(), &TFSComplet);
                EXPECT_EQ(encore.Flux.Octets().toHex(), ecriture.Flux.Octets().toHex());
            } else {
                auto* objets = static_cast<TArrayOfObject*>(relu.get());
                auto* lu = dynamic_cast<TParametreInteger*>(objets->GetElement(0));
                ASSERT_NE(lu, nullptr);
                EXPECT_EQ(lu->GetValeur(), 42);
                EXPECT_EQ(objets->GetElement(1), nullptr);
            }
        }
    }
    EXPECT_EQ(detruits, 0);
}

TEST_F(ArrayOfTest, AStreamWithACapacityBelowItsCountGrowsToTheCount) {
    const QByteArray flux = Chaine("TARRAYOFCARDINAL") + Entier(1) + Entier(100) + Octets("00") + Octets("01") +
                            Entier(0) + Chaine("NIL") + Octets("00") + Octets("01") + Octets("01") + Entier(3) +
                            Entier(10) + Entier(20) + Entier(30);
    TBanc lecture(false, flux);
    TPossede<TArrayOfCardinal> a(dynamic_cast<TArrayOfCardinal*>(ObjetDe(lecture.Formateur->LireObjet(&TFSComplet))));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->NombreElements(), 3);
    EXPECT_GE(a->Taille(), 3);
    EXPECT_EQ(Contenu(*a), (std::vector<uint32_t>{10, 20, 30}));
}

TEST_F(ArrayOfTest, DamagedCountsAndCapacitiesAreRefusedBeforeAllocating) {
    const QByteArray entete = Chaine("TARRAYOFCARDINAL");
    const auto corps = [](int32_t ATaille, int32_t ANombre) -> QByteArray {
        return Entier(ATaille) + Entier(100) + Octets("00") + Octets("01") + Entier(0) + Chaine("NIL") + Octets("00") +
               Octets("01") + Octets("01") + Entier(ANombre);
    };
    for (int32_t nombre : {-1, 1000000, INT32_MAX}) {
        TBanc lecture(false, entete + corps(0, nombre) + Entier(1));
        EXPECT_THROW(lecture.Formateur->LireObjet(&TFSComplet), EReadError) << nombre;
    }
    // A huge capacity with a small count keeps only the count.
    TBanc lecture(false, entete + corps(INT32_MAX, 1) + Entier(5));
    TPossede<TArrayOfCardinal> a(dynamic_cast<TArrayOfCardinal*>(ObjetDe(lecture.Formateur->LireObjet(&TFSComplet))));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Taille(), 1);
    EXPECT_EQ(a->GetElement(0), 5u);
}

TEST_F(ArrayOfTest, SortedArraysInsertInOrderAndRefuseDuplicatesWhenAsked) {
    auto a = Nouveau<TArrayOfInteger>();
    a->SetDoublonsAutorises(false);
    EXPECT_TRUE(a->ToujoursTrie());
    EXPECT_EQ(a->Ajouter(5), 0);
    EXPECT_EQ(a->Ajouter(3), 0);
    EXPECT_EQ(a->Ajouter(5), 1);
    EXPECT_EQ(Contenu(*a), (std::vector<int32_t>{3, 5}));

    // Positional writes are refused on an array that keeps its order.
    a->SetElement(0, 99);
    a->Inserer(99, 0);
    a->Deplacer(0, 1);
    EXPECT_EQ(Contenu(*a), (std::vector<int32_t>{3, 5}));

    auto b = Nouveau<TArrayOfInteger>();
    b->Ajouter(2);
    b->Ajouter(2);
    b->SetDoublonsAutorises(false);
    EXPECT_TRUE(b->ToujoursTrie());
    EXPECT_TRUE(b->DoublonsAutorises());

    auto c = Nouveau<TArrayOfInteger>();
    c->Ajouter(9);
    c->Ajouter(1);
    c->SetModeComparaison(1);
    EXPECT_FALSE(c->Trie());
    c->Retrier();
    EXPECT_EQ(Contenu(*c), (std::vector<int32_t>{9, 1}));

    auto s = Nouveau<TArrayOfString>();
    s->SetToujoursTrie(true);
    for (const char* t : {"b", "C", "a"})
        s->Ajouter(QString::fromLatin1(t));
    EXPECT_EQ(Contenu(*s), (std::vector<QString>{"a", "b", "C"}));
}

TEST_F(ArrayOfTest, NumeroConstructorSetsDuplicatesThenOrder) {
    auto libre = Nouveau<TArrayOfNumero>(false, false);
    EXPECT_FALSE(libre->ToujoursTrie());
    EXPECT_TRUE(libre->DoublonsAutorises());
    auto unique = Nouveau<TArrayOfNumero>(false, true);
    EXPECT_TRUE(unique->ToujoursTrie());
    EXPECT_FALSE(unique->DoublonsAutorises());
    unique->AjouterValeurs({7, 3, 7, 1});
    EXPECT_EQ(Contenu(*unique), (std::vector<uint32_t>{1, 3, 7}));
    EXPECT_EQ(unique->ExporterValeurs().Length(), 3);
}

TEST_F(ArrayOfTest, SearchesAnswerTheSpecifiedPositions) {
    auto a = Nouveau<TArrayOfInteger>();
    a->SetToujoursTrie(true);
    for (int32_t v : {10, 20, 20, 30})
        a->Ajouter(v);
    const struct {
        int32_t Valeur;
        bool VersLaFin;
        int32_t Depart;
        bool Trouve;
        int32_t Indice;
    } cas[] = {
        {20, true, 0, true, 1},  {25, true, 0, false, 3},  {99, true, 0, false, 4}, {5, false, 3, false, -1},
        {20, false, 3, true, 2}, {25, false, 3, false, 2}, {10, true, 4, false, 4}, {10, true, -1, false, -1},
    };
    for (const auto& c : cas) {
        int32_t indice = -7;
        EXPECT_EQ(a->RechercherCourant(c.Valeur, indice, c.VersLaFin, c.Depart), c.Trouve) << c.Valeur;
        EXPECT_EQ(indice, c.Indice) << c.Valeur << " " << c.VersLaFin;
    }
    // Unsorted: linear, ending past the end.
    a->SetToujoursTrie(false);
    a->MarquerNonTrie();
    int32_t indice = 0;
    EXPECT_FALSE(a->RechercherCourant(99, indice));
    EXPECT_EQ(indice, 4);
    EXPECT_FALSE(a->RechercherCourant(99, indice, false, 3));
    EXPECT_EQ(indice, -1);
}

TEST_F(ArrayOfTest, RemovingMovingAndOutOfRangeIndexes) {
    auto a = Nouveau<TArrayOfInteger>(0, 0);
    for (int32_t v : {1, 2, 1, 3, 1})
        a->Ajouter(v); // an increment of 0 still grows
    EXPECT_EQ(a->Enlever(1, 0), 0);
    EXPECT_EQ(a->Enlever(1, 2), 2);
    EXPECT_EQ(Contenu(*a), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_TRUE(a->EnleverTout(1));
    EXPECT_FALSE(a->EnleverTout(1));
    a->Deplacer(0, 1);
    EXPECT_EQ(Contenu(*a), (std::vector<int32_t>{3, 2}));
    a->Deplacer(0, 5);
    a->Echanger(0, 9);
    a->Supprimer(-1);
    a->SetElement(2, 4);
    a->Inserer(4, 3);
    EXPECT_EQ(Contenu(*a), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(a->GetElement(5), 0);
    EXPECT_TRUE(a->EstElementNul(5));
    a->Inserer(4, 2);
    EXPECT_EQ(Contenu(*a), (std::vector<int32_t>{3, 2, 4}));
    const int32_t taille = a->Taille();
    a->Vider();
    EXPECT_EQ(a->NombreElements(), 0);
    EXPECT_EQ(a->Taille(), taille);
}

TEST_F(ArrayOfTest, ObjectElementsAreFreedOnceWhenTheArrayOwnsThem) {
    int detruits = 0;
    auto a = Nouveau<TArrayOfObject>();
    a->SetLibererElements(true);
    for (int32_t i = 0; i < 3; ++i)
        a->Ajouter(Creer<TTemoin>(&detruits, i));
    a->Supprimer(0);
    EXPECT_EQ(detruits, 1);

    TPossede<TArrayOfObject> copie(a->Cloner());
    EXPECT_FALSE(copie->LibererElements());
    EXPECT_EQ(copie->GetElement(0), a->GetElement(0));
    copie.reset();
    EXPECT_EQ(detruits, 1);
    a->SetElement(0, Creer<TTemoin>(&detruits, 9));
    EXPECT_EQ(detruits, 2);
    a.reset();
    EXPECT_EQ(detruits, 4);
}

TEST_F(ArrayOfTest, OtherTypesAreInvalidCastsAndLeaveTheArrayAlone) {
    auto entiers = Nouveau<TArrayOfInteger>();
    entiers->Ajouter(1);
    auto cardinaux = Nouveau<TArrayOfCardinal>();
    EXPECT_THROW(entiers->Assign(cardinaux.get()), EInvalidCast);
    EXPECT_THROW(entiers->AjouterTableau(cardinaux.get()), EInvalidCast);
    EXPECT_EQ(Contenu(*entiers), (std::vector<int32_t>{1}));
    IPtr<TParametreCardinal> boiteCardinal(Creer<TParametreCardinal>("c", 5u));
    EXPECT_THROW(entiers->AjouterParametre(boiteCardinal.get()), EInvalidCast);

    // A Numero array is a Cardinal array.
    auto numeros = Nouveau<TArrayOfNumero>();
    numeros->Ajouter(8);
    cardinaux->Assign(numeros.get());
    EXPECT_EQ(Contenu(*cardinaux), (std::vector<uint32_t>{8}));
}

TEST_F(ArrayOfTest, ElementsTravelThroughBoxes) {
    auto a = Nouveau<TArrayOfString>();
    IPtr<TParametreString> boite(Creer<TParametreString>("s", "x"));
    EXPECT_EQ(a->AjouterParametre(boite.get()), 0);
    boite->SetValeur("y");
    a->InsererParametre(boite.get(), 0);
    int32_t indice = -1;
    EXPECT_TRUE(a->RechercherParametre(boite.get(), 0, true, 0, indice, nullptr));
    EXPECT_EQ(indice, 0);
    a->GetElementParametre(1, boite.get());
    EXPECT_EQ(boite->GetValeur(), QStringLiteral("x"));
    a->GetElementParametre(7, boite.get());
    EXPECT_TRUE(boite->GetValeur().isEmpty());
    EXPECT_EQ(a->EnleverParametre(boite.get(), -1), 0);
}

TEST_F(ArrayOfTest, TraceListsAttributesParameterAndElements) {
    TCustomTraceur traceur;
    auto a = Nouveau<TArrayOfCardinal>(2, 100);
    a->Ajouter(7);
    EXPECT_EQ(a->Tracer(false, &traceur),
              QStringLiteral("TArrayOfCardinal\r\nNombreElements = 1\r\nTaille = 2\r\nIncrementTaille = 100\r\n"
                             "LibererElements = 0\r\nTrie = 0\r\nModeComparaison = 0\r\nToujoursTrie = 0\r\n"
                             "DoublonsAutorises = 1\r\nParamComparaison\r\nTOBJECT\r\nValeur = $00000000\r\nNIL\r\n"
                             "Elements\r\n0\r\nCARDINAL\r\nValeur = 7\r\n"));
    a->SetTraceActive(false);
    EXPECT_TRUE(a->Tracer(true, &traceur).isEmpty());
}

} // namespace
