// Named in-memory streams gathered for an import: lookup by name regardless of
// the case of "A" to "Z" only, first stream of a name wins, insertion order,
// and who frees the streams.

#include "store/types/I_FluxImportExport.h"

#include "core/meta/Flux.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

// A stream that tells when it is freed.
class TFluxSurveille : public TFluxMemoire {
public:
    explicit TFluxSurveille(bool* ALibere) : TFluxMemoire(QByteArray("contenu")), FLibere(ALibere) {}
    ~TFluxSurveille() override { *FLibere = true; }

private:
    bool* FLibere;
};

IPtr<IFluxImportExport> Flux(const QString& ANom) {
    return IPtr<IFluxImportExport>(Creer<TFluxImportExport>(ANom, new TFluxMemoire, true, 0.0, QString()));
}

IPtr<ICollectionFluxImportExport> Collection(std::initializer_list<IPtr<IFluxImportExport>> AFlux = {}) {
    IPtr<ICollectionFluxImportExport> c(Creer<TCollectionFluxImportExport>());
    for (const IPtr<IFluxImportExport>& f : AFlux)
        c->Ajouter(f);
    return c;
}

TEST(CollectionFluxImportExport, NamesMatchRegardlessOfTheCaseOfUnaccentedLettersOnly) {
    const IPtr<IFluxImportExport> cours = Flux(QStringLiteral("COURS.DBF"));
    const IPtr<IFluxImportExport> eleveMajuscule = Flux(QStringLiteral("ÉLÈVES.DBF"));
    const IPtr<IFluxImportExport> eleveMinuscule = Flux(QStringLiteral("éLÈVES.DBF"));
    const IPtr<ICollectionFluxImportExport> c = Collection();
    EXPECT_TRUE(c->Ajouter(cours));
    EXPECT_FALSE(c->Ajouter(Flux(QStringLiteral("cours.dbf")))) << "the first stream of a name wins";
    EXPECT_TRUE(c->Ajouter(eleveMajuscule));
    EXPECT_TRUE(c->Ajouter(eleveMinuscule)) << "an accented capital is another name";
    EXPECT_FALSE(c->Ajouter(nullptr));
    EXPECT_EQ(c->Nombre(), 3);

    const struct {
        const char* Nom;
        IFluxImportExport* Attendu;
    } cas[] = {
        {"COURS.DBF", cours.get()},
        {"cours.dbf", cours.get()},
        {"Cours.Dbf", cours.get()},
        {"ÉLÈVES.DBF", eleveMajuscule.get()},
        {"Élèves.dbf", nullptr},
        {"ÉlÈves.dbf", eleveMajuscule.get()},
        {"éLÈVES.DBF", eleveMinuscule.get()},
        {"élÈves.dbf", eleveMinuscule.get()},
        {"ELEVES.DBF", nullptr},
        {"COURS.DBF ", nullptr},
        {"", nullptr},
    };
    for (const auto& k : cas) {
        const QString nom = QString::fromUtf8(k.Nom);
        EXPECT_EQ(c->Trouver(nom).get(), k.Attendu) << k.Nom;
        EXPECT_EQ(c->Contient(nom), k.Attendu != nullptr) << k.Nom;
    }
}

TEST(CollectionFluxImportExport, StreamsComeBackInTheOrderTheyWereAccepted) {
    const IPtr<IFluxImportExport> a = Flux(QStringLiteral("A.DBF"));
    const IPtr<IFluxImportExport> b = Flux(QStringLiteral("B.DBF"));
    const IPtr<IFluxImportExport> c = Flux(QStringLiteral("C.DBF"));
    const IPtr<ICollectionFluxImportExport> collection =
        Collection({b, Flux(QStringLiteral("b.dbf")), a, c, Flux(QStringLiteral("A.dbf"))});
    const std::vector<IFluxImportExport*> attendus = {b.get(), a.get(), c.get()};

    std::vector<IFluxImportExport*> parcourus;
    for (std::unique_ptr<TEnumerateurFluxImportExport> e = collection->GetEnumerator(); e->MoveNext();)
        parcourus.push_back(e->GetCurrent().get());
    EXPECT_EQ(parcourus, attendus);

    std::vector<IFluxImportExport*> parRang;
    for (int32_t i = 0; i < collection->Nombre(); ++i)
        parRang.push_back(collection->Element(i).get());
    EXPECT_EQ(parRang, attendus);
    EXPECT_EQ(collection->Element(3), nullptr);
    EXPECT_THROW(collection->Element(-1), EListError);

    // A walk keeps to the streams there when it began.
    std::unique_ptr<TEnumerateurFluxImportExport> e = collection->GetEnumerator();
    collection->Ajouter(Flux(QStringLiteral("D.DBF")));
    std::vector<IFluxImportExport*> avant;
    for (const IPtr<IFluxImportExport>& f : *e)
        avant.push_back(f.get());
    EXPECT_EQ(avant, attendus);
}

TEST(CollectionFluxImportExport, AnEmptyCollectionFindsNothing) {
    const IPtr<ICollectionFluxImportExport> c = Collection();
    EXPECT_EQ(c->Nombre(), 0);
    EXPECT_EQ(c->Trouver(QStringLiteral("COURS.DBF")), nullptr);
    EXPECT_FALSE(c->Contient(QStringLiteral("COURS.DBF")));
    EXPECT_EQ(c->Element(0), nullptr);
    EXPECT_THROW(c->Element(-1), EListError);
    EXPECT_FALSE(c->GetEnumerator()->MoveNext());
}

TEST(FluxImportExport, AnEntryKeepsWhatItWasGivenAndFreesItsStreamOnlyWhenAsked) {
    bool libere = false;
    auto* garde = new TFluxSurveille(&libere);
    {
        const IPtr<IFluxImportExport> f(
            Creer<TFluxImportExport>(QStringLiteral("SALLES.DBF"), garde, false, 45123.5, QStringLiteral("salles")));
        EXPECT_EQ(f->GetNom(), QStringLiteral("SALLES.DBF"));
        EXPECT_EQ(f->GetFlux(), garde);
        EXPECT_EQ(f->GetDateFichier(), 45123.5);
        EXPECT_EQ(f->GetDescription(), QStringLiteral("salles"));
    }
    EXPECT_FALSE(libere) << "the stream stays with its owner";
    EXPECT_EQ(garde->Octets(), QByteArray("contenu"));
    delete garde;

    // An owned stream lives as long as the collection holds its entry.
    libere = false;
    IPtr<ICollectionFluxImportExport> c = Collection();
    {
        IPtr<IFluxImportExport> f(
            Creer<TFluxImportExport>(QStringLiteral("SALLES.DBF"), new TFluxSurveille(&libere), true, 0.0, QString()));
        c->Ajouter(f);
    }
    EXPECT_FALSE(libere);
    EXPECT_EQ(c->Trouver(QStringLiteral("salles.dbf"))->GetFlux()->Size(), 7);
    c.reset();
    EXPECT_TRUE(libere);
}

} // namespace
