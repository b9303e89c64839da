// The outline of a base file (headers, and the place and size of every
// section, read without loading anything) and the copy of chosen sections
// into another file, which the base reader must then load.

#include "BaseEssaiNetBase.h"

#include "core/meta/EncodageChaines.h"
#include "core/meta/Flux.h"
#include "core/system/FichierSur.h"
#include "store/net/FichierNetBase.h"
#include "store/net/SqueletteNetFichier.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::test_netbase;

namespace {

using essai::U32;

QByteArray Entier(int32_t AValeur) { return QByteArray(reinterpret_cast<const char*>(&AValeur), 4); }
QByteArray Chaine(const QByteArray& ATexte) { return Entier(int32_t(ATexte.size())) + ATexte; }
QByteArray SectionCommande(const QByteArray& ACharge) {
    return Chaine("CMD") + Entier(int32_t(ACharge.size())) + ACharge;
}
void PoserEntier(QByteArray& AOctets, qsizetype APos, int32_t AValeur) { AOctets.replace(APos, 4, Entier(AValeur)); }

// A formatter of the test layout over a base file opened on its own, without any base.
class TSourceFichier {
public:
    explicit TSourceFichier(const QString& AChemin) : FFichier(Creer<TFichierNetBase>(nullptr, nullptr, ".npr")) {
        FFichier->SetChemin(AChemin, true);
        IPtr<IErreur> e;
        FFichier->Ouvrir(GOF_LectureSeule, false, e);
        EXPECT_FALSE(e);
        FFormatter = static_cast<TNetDatabaseFormatter*>(ClasseEssaiNB.CreerSurFichier(&ClasseEssaiNB, FFichier.get()));
        FGarde = IPtr<IInterface>(FFormatter->Interface());
    }
    TNetDatabaseFormatter* operator->() const { return FFormatter; }
    TNetDatabaseFormatter* get() const { return FFormatter; }

private:
    std::unique_ptr<TFichierNetBase> FFichier;
    TNetDatabaseFormatter* FFormatter = nullptr;
    IPtr<IInterface> FGarde;
};

// The same over bytes in memory.
class TSourceMemoire {
public:
    explicit TSourceMemoire(const QByteArray& AOctets) : FFlux(AOctets) {
        auto* binaire = Creer<TBinaryFormatter>(EncodageUTF8(), true, &FFlux, false);
        FGardeBinaire = IPtr<IInterface>(binaire->Interface());
        FFormatter = static_cast<TNetDatabaseFormatter*>(ClasseEssaiNB.CreerSurFormatter(&ClasseEssaiNB, binaire));
        FGarde = IPtr<IInterface>(FFormatter->Interface());
    }
    TNetDatabaseFormatter* operator->() const { return FFormatter; }
    TNetDatabaseFormatter* get() const { return FFormatter; }

private:
    TFluxMemoire FFlux;
    IPtr<IInterface> FGardeBinaire;
    TNetDatabaseFormatter* FFormatter = nullptr;
    IPtr<IInterface> FGarde;
};

// A destination in memory.
class TDestination {
public:
    TDestination() : FFormatter(Creer<TBinaryFormatter>(EncodageUTF8(), true, &FFlux, false)) {}
    IFormatter* get() const { return FFormatter.get(); }
    QByteArray Octets() const { return FFlux.Octets(); }

private:
    TFluxMemoire FFlux;
    IPtr<TBinaryFormatter> FFormatter;
};

// Gives the kinds and bytes it is handed, and one 8-byte fingerprint per 16 bytes.
class TDecoupeurEssai : public TObjetInterfacable, public IDecoupeurDonneesBrutes {
    VSM_INTERFACES(TObjetInterfacable, IDecoupeurDonneesBrutes)
public:
    uint32_t GetTailleEmpreinte() override { return 8; }
    std::vector<TypeInfosDonneesBrute> Decouper(TypeGenreElementSquelette AGenre, const QByteArray& ADonnees) override {
        Genres.push_back(AGenre);
        Donnees.push_back(ADonnees);
        if (ADonnees.contains(RefuserSi))
            throw EAbort(QString());
        std::vector<TypeInfosDonneesBrute> morceaux;
        for (qsizetype debut = 0; debut < ADonnees.size(); debut += 16)
            morceaux.push_back({int32_t(morceaux.size()), ADonnees.mid(debut, 8), debut,
                                std::min<qsizetype>(16, ADonnees.size() - debut)});
        return morceaux;
    }
    std::vector<TypeGenreElementSquelette> Genres;
    std::vector<QByteArray> Donnees;
    QByteArray RefuserSi = QByteArray("\xFF\xFE\xFD\xFC\xFB", 5);
};

QString MessageDe(const EResultat& AException) { return Messages(AException.Resultat().get()).join(u'|'); }

class SqueletteNetFichier : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        Base = Chemin("notes.npr");
        Instanciateur = Creer<TInstanciateurEssai>(&Reglages);
        {
            TCoupleEssai c(Instanciateur);
            c.Creer(Base);
            Identifiant = c.Stockee->GetIdentifiant();
        }
        Image = Lire(Base);
        ASSERT_GT(Image.size(), 324);
    }
    QString Chemin(const char* ANom) const { return FTemp.filePath(QString::fromLatin1(ANom)); }
    // The elements of an outline as (name, start, size).
    static std::vector<std::tuple<QString, int64_t, int64_t>> Elements(const TSqueletteNetFichier& ASquelette) {
        std::vector<std::tuple<QString, int64_t, int64_t>> r;
        for (int32_t i = 0; i < ASquelette.GetNombreElements(); ++i) {
            const TElementSquelette* e = ASquelette.GetElement(i);
            r.emplace_back(e->Nom(), e->Debut(), e->Taille());
        }
        return r;
    }
    // The loaded table sizes of a base file, through the base reader.
    std::pair<uint32_t, uint32_t> Charger(const QString& AChemin) {
        TCoupleEssai c(Instanciateur);
        c.Ouvrir(AChemin);
        EXPECT_TRUE(c.Stockee->EstChargee());
        return {c.Base->Matieres->NombreArticles(), c.Base->Notes->NombreArticles()};
    }

    QTemporaryDir FTemp;
    QString Base;
    QString Identifiant;
    QByteArray Image;
    TReglagesEssai Reglages;
    IPtr<TInstanciateurEssai> Instanciateur;
};

TEST_F(SqueletteNetFichier, TheOpenBasesFileIsOutlinedSectionBySection) {
    TCoupleEssai c(Instanciateur);
    c.Ouvrir(Base);
    TNetFormatter* f = ClasseEssaiNB.CreerSurFichier(&ClasseEssaiNB, c.Stockee->Fichier());
    IPtr<IInterface> garde(f->Interface());
    f->Flux()->SetPosition(17);
    // Reached through the formatter's outline interface, as the base tools do.
    IPtr<INetFormatterMonoFichier> monoFichier = Supports<INetFormatterMonoFichier>(f->Interface());
    ASSERT_TRUE(monoFichier);
    const std::unique_ptr<TSqueletteNetFichier> s = monoFichier->CreerSquelette(nullptr);
    EXPECT_EQ(f->Flux()->Position(), 17) << "the stream is left where it was";

    EXPECT_EQ(s->EnteteNetFichier().Signature, 0x4E56);
    EXPECT_EQ(s->EnteteNetFichier().VersionFichier, 1);
    EXPECT_EQ(s->EnteteNetFichier().SousVersionFichier, 2);
    EXPECT_TRUE(s->GestionEnteteNetBase());
    EXPECT_EQ(s->EnteteNetBase().NombreNetDonnees, 2);
    EXPECT_EQ(s->EnteteNetBase().Identifiant(), Identifiant);
    EXPECT_EQ(s->TailleEmpreinte(), 0u);

    // "PARAMETRES" at 324, then the two tables, end to end up to the end of the file.
    const auto elements = Elements(*s);
    ASSERT_EQ(elements.size(), 3u);
    const QString noms[] = {QStringLiteral("PARAMETRES"), QStringLiteral("Matieres"), QStringLiteral("Notes")};
    const QByteArray marqueurs[] = {Chaine("PARAM"), Chaine("DATA") + Chaine("Matieres"),
                                    Chaine("DATA") + Chaine("Notes")};
    int64_t attendu = 324;
    for (int i = 0; i < 3; ++i) {
        const auto& [nom, debut, taille] = elements[std::size_t(i)];
        EXPECT_EQ(nom, noms[i]);
        EXPECT_EQ(debut, attendu) << nom.toStdString();
        EXPECT_TRUE(Image.mid(debut, marqueurs[i].size()) == marqueurs[i]) << nom.toStdString();
        EXPECT_EQ(s->GetElement(i)->GetNombreEmpreintes(), 0);
        attendu = debut + taille;
    }
    EXPECT_EQ(attendu, Image.size());
    // The parameter element is its marker, its length field and the length's payload.
    EXPECT_EQ(std::get<2>(elements[0]), 13 + int64_t(U32(Image, 333)));
}

TEST_F(SqueletteNetFichier, ElementsAreCountedByKindAndReachedByPosition) {
    Poser(Base, Image + SectionCommande("un") + SectionCommande("deux"));
    TSourceFichier source(Base);
    const std::unique_ptr<TSqueletteNetFichier> s = CreerSquelette(source.get());
    const struct {
        TypeGenresElementSquelette Genres;
        int32_t Nombre;
    } cas[] = {
        {{}, 4},
        {{GES_NetDonnee}, 2},
        {{GES_ParametresBase, GES_Commandes}, 2},
        {{GES_EnteteNetFichier, GES_EnteteNetBase}, 0},
        {{GES_EnteteNetFichier, GES_EnteteNetBase, GES_ParametresBase, GES_NetDonnee, GES_Commandes}, 4},
    };
    for (const auto& c : cas)
        EXPECT_EQ(s->GetNombreElements(c.Genres), c.Nombre) << int(c.Genres.Octet());
    EXPECT_EQ(s->GetElement(3)->Genre(), GES_Commandes);
    EXPECT_THROW(s->GetElement(4), EListError);
    EXPECT_THROW(s->GetElement(-1), EListError);
}

TEST_F(SqueletteNetFichier, CommandSectionsMakeOneElementFromTheFirstMarker) {
    const struct {
        const char* Cas;
        std::vector<QByteArray> Commandes;
        QByteArray Dechire; // a last section whose length runs past the end
    } cas[] = {
        {"none", {}, {}},
        {"one empty", {QByteArray()}, {}},
        {"five", {"a", QByteArray(), QByteArray(17, 'c'), "d", QByteArray(300, 'e')}, {}},
        {"two then a torn one", {"a", "bb"}, Chaine("CMD") + Entier(1000) + "xyz"},
        {"only a torn one", {}, Chaine("CMD") + Entier(-1)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        QByteArray commandes;
        for (const QByteArray& charge : c.Commandes)
            commandes += SectionCommande(charge);
        TSourceMemoire source(Image + commandes + c.Dechire);
        const std::unique_ptr<TSqueletteNetFichier> s = CreerSquelette(source.get());
        ASSERT_EQ(s->GetNombreElements({GES_Commandes}), c.Commandes.empty() ? 0 : 1);
        EXPECT_EQ(s->GetNombreElements({GES_NetDonnee}), 2);
        if (c.Commandes.empty())
            continue;
        const TElementSquelette* e = s->GetElement(s->GetNombreElements() - 1);
        EXPECT_EQ(e->Nom(), QStringLiteral("COMMANDES"));
        EXPECT_EQ(e->Debut(), Image.size());
        EXPECT_EQ(e->Taille(), commandes.size());
    }
}

TEST_F(SqueletteNetFichier, OlderBaseHeadersPlaceTheSectionsAfterThemAndAreCopiedInTheirOwnForm) {
    const QByteArray sections = Image.mid(324);
    const QByteArray identifiant = Image.mid(284, 39);
    const struct {
        uint8_t SousVersion;
        QByteArray EnteteBase;
        int64_t DebutParametres;
        int32_t Flags;
        QString Identifiant;
    } cas[] = {
        {0, Image.mid(276, 4), 280, 0, QString()},
        {1, Image.mid(276, 4) + identifiant + QByteArray(1, '\0'), 320, 0, Identifiant},
        {2, Image.mid(276, 48), 324, int32_t(U32(Image, 280)), Identifiant},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.SousVersion));
        QByteArray fichier = Image.left(276) + c.EnteteBase + sections;
        fichier[3] = char(c.SousVersion);
        Poser(Base, fichier);
        std::unique_ptr<TSqueletteNetFichier> s;
        QByteArray copie, sansNotes;
        {
            TSourceFichier source(Base);
            s = CreerSquelette(source.get());
            TDestination d1, d2;
            CopierSections(source.get(), *s, d1.get(), {}, {});
            CopierSections(source.get(), *s, d2.get(), {}, {QStringLiteral("Notes")});
            copie = d1.Octets();
            sansNotes = d2.Octets();
        }
        EXPECT_EQ(s->GetElement(0)->Debut(), c.DebutParametres);
        EXPECT_EQ(s->EnteteNetBase().NombreNetDonnees, 2);
        EXPECT_EQ(s->EnteteNetBase().Flags, c.Flags);
        EXPECT_EQ(s->EnteteNetBase().Identifiant(), c.Identifiant);
        EXPECT_TRUE(copie == fichier) << "a whole copy is the file itself";
        // Without a table, the copy keeps the header's form and reads back.
        EXPECT_EQ(U32(sansNotes, 276), 1u);
        EXPECT_TRUE(sansNotes.mid(c.DebutParametres, 9) == Chaine("PARAM"));
        Poser(Base, sansNotes);
        EXPECT_EQ(Charger(Base), std::make_pair(3u, 0u));
    }
}

TEST_F(SqueletteNetFichier, ChosenSectionsAreCopiedByteForByte) {
    const QByteArray commandes = SectionCommande("un") + SectionCommande(QByteArray(40, 'x'));
    Poser(Base, Image + commandes);
    TSourceFichier source(Base);
    const std::unique_ptr<TSqueletteNetFichier> s = CreerSquelette(source.get());
    auto tranche = [&](int32_t APosition) {
        const TElementSquelette* e = s->GetElement(APosition);
        return Image.mid(e->Debut(), e->Taille());
    };
    auto avecNombre = [&](QByteArray AOctets, int32_t ANombre) {
        PoserEntier(AOctets, 276, ANombre);
        return AOctets;
    };
    const TypeGenresElementSquelette sansCommandes = {GES_EnteteNetFichier, GES_EnteteNetBase, GES_ParametresBase,
                                                      GES_NetDonnee};
    const struct {
        const char* Cas;
        TypeGenresElementSquelette Genres;
        QStringList Exclus;
        QByteArray Attendu;
    } cas[] = {
        {"everything", {}, {}, Image + commandes},
        {"an unknown name leaves everything", {}, {QStringLiteral("Absences")}, Image + commandes},
        {"names are compared exactly", {}, {QStringLiteral("notes")}, Image + commandes},
        {"all but the commands", sansCommandes, {}, Image},
        {"one table fewer",
         {},
         {QStringLiteral("Notes")},
         avecNombre(Image.left(324) + tranche(0) + tranche(1), 1) + commandes},
        {"a name given twice counts once",
         sansCommandes,
         {QStringLiteral("Notes"), QStringLiteral("Notes")},
         avecNombre(Image.left(324) + tranche(0) + tranche(1), 1)},
        {"no table",
         sansCommandes,
         {QStringLiteral("Matieres"), QStringLiteral("Notes")},
         avecNombre(Image.left(324) + tranche(0), 0)},
        {"the data sections only", {GES_NetDonnee}, {}, tranche(1) + tranche(2)},
        {"one data section only", {GES_NetDonnee}, {QStringLiteral("Matieres")}, tranche(2)},
        {"the headers only", {GES_EnteteNetFichier, GES_EnteteNetBase}, {}, Image.left(324)},
        {"the commands only", {GES_Commandes}, {}, commandes},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        source->Flux()->SetPosition(5);
        TDestination d;
        CopierSections(source.get(), *s, d.get(), c.Genres, c.Exclus);
        EXPECT_TRUE(d.Octets() == c.Attendu);
        EXPECT_EQ(source->Flux()->Position(), 5);
    }
}

TEST_F(SqueletteNetFichier, ACopyWithoutChosenTablesIsSavedAndLoadsWithThoseTablesEmpty) {
    const struct {
        QStringList Exclus;
        std::pair<uint32_t, uint32_t> Tables;
    } cas[] = {
        {{}, {3, 2}},
        {{QStringLiteral("Notes")}, {3, 0}},
        {{QStringLiteral("Matieres")}, {0, 2}},
        {{QStringLiteral("Matieres"), QStringLiteral("Notes")}, {0, 0}},
    };
    const QString copie = Chemin("annee-suivante.npr");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Exclus.join(u',').toStdString());
        {
            TSourceFichier source(Base);
            const std::unique_ptr<TSqueletteNetFichier> s = CreerSquelette(source.get());
            TFichierSur cible(copie);
            ASSERT_TRUE(cible.Ouvrir());
            IPtr<TBinaryFormatter> destination(Creer<TBinaryFormatter>(EncodageUTF8(), true, &cible, false));
            CopierSections(source.get(), *s, destination.get(), {}, c.Exclus);
            ASSERT_TRUE(cible.Valider()) << cible.Erreur().toStdString();
        }
        EXPECT_EQ(U32(Lire(copie), 276), uint32_t(2 - c.Exclus.size()));
        EXPECT_EQ(Charger(copie), c.Tables);
    }
}

TEST_F(SqueletteNetFichier, ACopyThatCannotWriteEverythingFailsAndLeavesTheTargetAlone) {
    const QString copie = Chemin("copie.npr");
    Poser(copie, "précédente");
    TSourceFichier source(Base);
    const std::unique_ptr<TSqueletteNetFichier> s = CreerSquelette(source.get());
    // Writes: the file header, the base header, then each section.
    const struct {
        const char* Cas;
        int EchecEcriture;
        int CoupureEcriture;
    } cas[] = {
        {"file header refused", 1, 0},
        {"base header refused", 2, 0},
        {"parameters refused", 3, 0},
        {"a table cut short", 0, 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TypePannesFichierSur p;
        p.EchecEcriture = c.EchecEcriture;
        p.CoupureEcriture = c.CoupureEcriture;
        TPannesFichierSur pannes(p);
        TFichierSur cible(copie);
        ASSERT_TRUE(cible.Ouvrir());
        IPtr<TBinaryFormatter> destination(Creer<TBinaryFormatter>(EncodageUTF8(), true, &cible, false));
        source->Flux()->SetPosition(3);
        EXPECT_THROW(CopierSections(source.get(), *s, destination.get(), {}, {}), EExceptionEcritureFichier);
        EXPECT_EQ(source->Flux()->Position(), 3);
        cible.Abandonner();
        EXPECT_EQ(Lire(copie), QByteArray("précédente"));
    }
    // An outline applied to a source that has since lost its end.
    TSourceMemoire courte(Image.left(Image.size() - 10));
    TDestination d;
    EXPECT_THROW(CopierSections(courte.get(), *s, d.get(), {}, {}), EExceptionEcritureFichier);
}

TEST_F(SqueletteNetFichier, DamagedFilesGiveTheReadersMessages) {
    // "PARAM" and its length at 324; then "DATA", "Matieres", the stored class name, the length, the payload.
    const qsizetype longueurParametres = 333;
    const qsizetype debutMatieres = 324 + 13 + qsizetype(U32(Image, longueurParametres));
    ASSERT_TRUE(Image.mid(debutMatieres, 20) == Chaine("DATA") + Chaine("Matieres"));
    const qsizetype champLongueur = debutMatieres + 24 + qsizetype(U32(Image, debutMatieres + 20));
    const qsizetype finMatieres = champLongueur + 4 + qsizetype(U32(Image, champLongueur));
    const QString entete = QStringLiteral("LireEnteteFichier %1 : Erreur chargement").arg(Base);
    const QString nombre = QStringLiteral("Nombre de tables lues inférieur au nombre de tables écrites");
    const QString taille = QStringLiteral("Différence de taille écrite et lue de la netdonnee %1");
    const struct {
        const char* Cas;
        std::function<void(QByteArray&)> Abimer;
        QString Message;
    } cas[] = {
        {"file header cut", [](QByteArray& f) { f.truncate(200); }, entete},
        {"base header cut", [](QByteArray& f) { f.truncate(300); }, entete},
        {"not the parameter marker", [](QByteArray& f) { f[332] = 'X'; }, entete},
        {"parameters longer than the file",
         [&](QByteArray& f) { PoserEntier(f, longueurParametres, int32_t(f.size())); }, entete},
        {"negative parameter length", [&](QByteArray& f) { PoserEntier(f, longueurParametres, -4); }, entete},
        {"table longer than the file", [&](QByteArray& f) { PoserEntier(f, champLongueur, 0x7FFFFFFF); },
         taille.arg(QStringLiteral("Matieres"))},
        {"table name longer than the file", [&](QByteArray& f) { PoserEntier(f, debutMatieres + 8, 0x7FFFFFF0); },
         taille.arg(QString())},
        {"more tables declared than written", [](QByteArray& f) { PoserEntier(f, 276, 3); }, nombre},
        {"last table missing", [&](QByteArray& f) { f.truncate(finMatieres); }, nombre},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        QByteArray f = Image;
        c.Abimer(f);
        Poser(Base, f);
        TSourceFichier source(Base);
        try {
            CreerSquelette(source.get());
            ADD_FAILURE() << "no error";
        } catch (const EExceptionLectureStream& e) {
            EXPECT_EQ(MessageDe(e), c.Message);
        }
        EXPECT_EQ(source->Flux()->Position(), 0);
    }
    // Fewer tables declared than written is accepted, as the reader accepts it.
    QByteArray f = Image;
    PoserEntier(f, 276, 1);
    TSourceMemoire source(f);
    EXPECT_EQ(CreerSquelette(source.get())->GetNombreElements({GES_NetDonnee}), 2);
}

TEST_F(SqueletteNetFichier, EveryTruncationOfABaseFileIsAClearError) {
    for (qsizetype n = 0; n < Image.size(); ++n) {
        TSourceMemoire source(Image.left(n));
        EXPECT_THROW(CreerSquelette(source.get()), EExceptionLectureStream) << n;
    }
}

TEST_F(SqueletteNetFichier, ARawDataCutterSeesEverySectionButTheCommands) {
    const QByteArray commandes = SectionCommande("un") + SectionCommande("deux");
    TSourceMemoire source(Image + commandes);
    IPtr<TDecoupeurEssai> decoupeur(Creer<TDecoupeurEssai>());
    const std::unique_ptr<TSqueletteNetFichier> s = CreerSquelette(source.get(), decoupeur.get());
    EXPECT_EQ(s->TailleEmpreinte(), 8u);
    const std::vector<TypeGenreElementSquelette> genres = {GES_ParametresBase, GES_NetDonnee, GES_NetDonnee};
    EXPECT_EQ(decoupeur->Genres, genres);
    ASSERT_EQ(s->GetNombreElements(), 4);
    for (int32_t i = 0; i < 3; ++i) {
        const TElementSquelette* e = s->GetElement(i);
        EXPECT_TRUE(decoupeur->Donnees[std::size_t(i)] == Image.mid(e->Debut(), e->Taille())) << i;
        EXPECT_EQ(e->GetNombreEmpreintes(), (e->Taille() + 15) / 16) << i;
    }
    EXPECT_EQ(s->GetElement(3)->GetNombreEmpreintes(), 0);

    // A cutter that fails stops the outline; the stream is left where it was.
    decoupeur->RefuserSi = "Notes";
    source->Flux()->SetPosition(11);
    EXPECT_THROW(CreerSquelette(source.get(), decoupeur.get()), EAbort);
    EXPECT_EQ(source->Flux()->Position(), 11);
    // An element outside its stream is refused before anything is read.
    TFluxMemoire flux(QByteArray(10, 'x'));
    flux.SetPosition(4);
    EXPECT_THROW(TElementSquelette(QStringLiteral("X"), GES_NetDonnee, 8, 5, &flux, decoupeur.get()), EReadError);
    EXPECT_EQ(flux.Position(), 4);
}

} // namespace
