// The payload of one stored table, read and written through a memory
// formatter; the commands applied to it; its persistence link and the
// placeholder link of tables the file does not hold.

#include "store/net/NetXi.h"
#include "core/invocation/SerialisateurParametre.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/FormatSerialisation.h"
#include "core/objects/Instanciateur.h"
#include "store/net/DictionnaireConvertisseurs.h"
#include "store/net/NetBase.h"
#include "store/net/NetDatabaseFormatter.h"
#include "store/net/ResultatsBase.h"
#include "store/xi/BaseXi.h"
#include "store/xi/ExceptionsNet.h"

#include "tests/store/BaseMatieresNotes.h"
#include "tests/store/FichiersEssai.h"
#include "tests/store/MessagesResultat.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vsm;

namespace {

using essai::Messages;
using essai::TMatiere;
using essai::U32;

// An older stored layout of the same table: no label yet.
struct TMatiereV1 {
    uint32_t ident = 0;
    int32_t Code = 0;
};
inline constexpr TChampType ChampsMatiereV1[] = {{"ident", int32_t(offsetof(TMatiereV1, ident)), &TypeInfoCardinal},
                                                 {"Code", int32_t(offsetof(TMatiereV1, Code)), &TypeInfoInteger}};
inline constexpr TTypeInfo TypeInfoMatiereV1{
    .Kind = tkRecord, .Nom = "TMatiereV1", .Taille = int32_t(sizeof(TMatiereV1)), .Champs = ChampsMatiereV1};

using essai::TXiMatiere;

class TBaseEssai : public TBaseXi {
public:
    TBaseEssai() : TBaseXi(0) { Construire(); }
    void CreerTables() override {
        Matieres = new TXiMatiere;
        AjouterTable(Matieres);
    }
    TXiMatiere* Matieres = nullptr;
};

constexpr TClasseNetDatabaseFormatter ClasseEssaiXi =
    ClasseNetDatabaseFormatter("TNetFormatterEssaiXi", 0x4E56, 3, true);

// Records every hook in a journal. Conversions: writing a negative code
// fails; reading the code 999 abandons the article; reading the code 998
// refuses it once the record is filled; reading an odd code activates the
// post-read actions.
class TNetXiEssai : public TNetXiIdentique {
public:
    TNetXiEssai(TNetBase* ABase, TXiClientServeur_* AXi, TBaseXi* ABaseXi)
        : TNetXiIdentique(ABase, {1, 0}, QStringLiteral("Matieres"), AXi, ABaseXi) {}

    void ConvertirVersStockage(const void* AEnregistrement, void* AStocke, IPtr<IErreur>& AErreur, void* AExtra,
                               bool AFlag) override {
        if (static_cast<const TMatiere*>(AEnregistrement)->Code < 0) {
            ErreurConversionSerialisation(AErreur, QStringLiteral("code négatif"));
            return;
        }
        TNetXiIdentique::ConvertirVersStockage(AEnregistrement, AStocke, AErreur, AExtra, AFlag);
    }
    void ConvertirDepuisStockage(const void* AStocke, void* AEnregistrement, IPtr<IErreur>& AErreur,
                                 bool AFlag) override {
        const int32_t code = static_cast<const TMatiere*>(AStocke)->Code;
        if (code == 999) {
            AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
            return;
        }
        for (TActionPostLectureArticle* a : Actions)
            if (code % 2 != 0)
                a->Activer();
        TNetXiIdentique::ConvertirDepuisStockage(AStocke, AEnregistrement, AErreur, AFlag);
        if (code == 998)
            throw EExceptionDeserialisationArticle(
                IPtr<IResultat>(Creer<TErreur>(QStringLiteral("code refusé"))->InterfaceResultat()));
    }

    void AvantChangement(int32_t AGenre, uint32_t ANumero, const void*) override {
        Noter("AvantChangement", AGenre, ANumero);
    }
    void ApresChangement(int32_t AGenre, uint32_t ANumero) override { Noter("ApresChangement", AGenre, ANumero); }
    void EnregistrerModification(int32_t AGenre, uint32_t ANumero) override {
        Noter("EnregistrerModification", AGenre, ANumero);
        if (JournalEnPanne)
            throw Exception(QStringLiteral("journal en panne"));
    }
    void AvantCommande(int32_t AGenre, uint32_t ANumero) override { Noter("AvantCommande", AGenre, ANumero); }
    void ApresCommande(int32_t AGenre, uint32_t ANumero) override { Noter("ApresCommande", AGenre, ANumero); }
    void ApresInsertionLecture(const void*, uint32_t ANumero, IPtr<IErreur>& AErreur, void*) override {
        Noter("ApresInsertionLecture", -1, ANumero);
        AErreur = nullptr;
    }

    void Noter(const char* AHook, int32_t AGenre, uint32_t ANumero) {
        Journal << (AGenre < 0 ? QStringLiteral("%1 %2").arg(QLatin1String(AHook)).arg(ANumero)
                               : QStringLiteral("%1 %2 %3").arg(QLatin1String(AHook)).arg(AGenre).arg(ANumero));
    }

    QStringList Journal;
    std::vector<TActionPostLectureArticle*> Actions;
    bool JournalEnPanne = false;
};

// The older layout, read without check words.
class TNetXiMatiereV1 : public TNetXi {
public:
    TNetXiMatiereV1(TNetBase* ABase, TXiClientServeur_* AXi, TBaseXi* ABaseXi)
        : TNetXi(ABase, {0, 9}, QStringLiteral("Matieres"), AXi, ABaseXi) {}
    TypeOptionsNetTable OptionsParDefaut() const override {
        TypeOptionsNetTable o;
        o.ControleArticles = false;
        return o;
    }
    IPtr<ISerialisateurParametre> CreerSerialisateurEnregistrement(uint32_t AOptions) override {
        return CreerSerialisateurDepuisType(&TypeInfoMatiereV1, int32_t(sizeof(TMatiereV1)), AOptions);
    }
    void ConvertirDepuisStockage(const void* AStocke, void* AEnregistrement, IPtr<IErreur>& AErreur, bool) override {
        AErreur = nullptr;
        const auto* v1 = static_cast<const TMatiereV1*>(AStocke);
        auto* m = static_cast<TMatiere*>(AEnregistrement);
        m->ident = v1->ident;
        m->Code = v1->Code;
        m->Libelle = QStringLiteral("Ancienne %1").arg(v1->Code);
    }
    void ConvertirVersStockage(const void* AEnregistrement, void* AStocke, IPtr<IErreur>& AErreur, void*,
                               bool) override {
        AErreur = nullptr;
        const auto* m = static_cast<const TMatiere*>(AEnregistrement);
        auto* v1 = static_cast<TMatiereV1*>(AStocke);
        v1->ident = m->ident;
        v1->Code = m->Code;
    }
};

// One base of one table, stored in the current layout or (AV1) the older one.
struct TBaseStockee {
    explicit TBaseStockee(bool AV1 = false) {
        Stockee = Creer<TNetBase>(&Base,
                                  IPtr<IListeNetFormatterClass>(Creer<TListeNetFormatterClass>(
                                      &ClasseEssaiXi, std::vector<const TClasseNetFormatter*>{&ClasseEssaiXi})),
                                  QStringLiteral(".npr"));
        if (AV1) {
            TableV1 = new TNetXiMatiereV1(Stockee, Base.Matieres, &Base);
            Stockee->AjouterDonnee(TableV1);
        } else {
            Table = new TNetXiEssai(Stockee, Base.Matieres, &Base);
            Stockee->AjouterDonnee(Table);
        }
    }
    ~TBaseStockee() { Stockee->Detruire(); }

    uint32_t Ajouter(int32_t ACode) {
        TMatiere m;
        m.Code = ACode;
        m.Libelle = QStringLiteral("Matière %1").arg(ACode);
        return Base.Matieres->Creer(m);
    }
    const TMatiere* ParIdent(uint32_t AIdent) const {
        return Base.Matieres->Contenu(Base.Matieres->NumeroDIdent(AIdent));
    }

    TBaseEssai Base;
    TNetBase* Stockee;
    TNetXiEssai* Table = nullptr;
    TNetXiMatiereV1* TableV1 = nullptr;
};

struct TFormatterMemoire {
    TFormatterMemoire() {
        auto* f = Creer<TBinaryFormatter>(EncodageUTF8(), true, &Flux, false);
        Garde = IPtr<IInterface>(f->Interface());
        Formatter = Supports<IFormatter>(Garde);
    }
    explicit TFormatterMemoire(const QByteArray& AOctets) : Flux(AOctets) {
        auto* f = Creer<TBinaryFormatter>(EncodageUTF8(), true, &Flux, false);
        Garde = IPtr<IInterface>(f->Interface());
        Formatter = Supports<IFormatter>(Garde);
    }
    TFluxMemoire Flux;
    IPtr<IInterface> Garde;
    IPtr<IFormatter> Formatter;
};

// The payload of ATable; the errors of the write, if any, in AErreurs.
QByteArray Ecrire(TNetXi* ATable, QStringList* AErreurs = nullptr) {
    TFormatterMemoire f;
    try {
        ATable->Serialiser(f.Formatter.get(), &TFSComplet);
    } catch (const EExceptionSerializationNetDonnee& e) {
        if (!AErreurs)
            throw;
        *AErreurs = Messages(e.Resultat().get());
    }
    return f.Flux.Octets();
}

// Reads AOctets into ATable; the messages of the errors gathered (empty when none).
QStringList Lire(TNetXi* ATable, const QByteArray& AOctets) {
    TFormatterMemoire f(AOctets);
    try {
        ATable->Deserialiser(f.Formatter.get(), &TFSComplet);
    } catch (const EExceptionDeserializationNetDonnee& e) {
        return Messages(e.Resultat().get());
    }
    return {};
}

// --- Payload

TEST(NetXi, AnArticleThatCannotBeConvertedIsWrittenAsAnEcAndReadingGoesOnWithTheNext) {
    TBaseStockee b;
    b.Ajouter(10);
    b.Ajouter(-1);
    b.Ajouter(30);
    QStringList erreurs;
    const QByteArray octets = Ecrire(b.Table, &erreurs);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Erreur écriture données de la table Matieres")));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Erreur conversion sérialisation Matieres")));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("code négatif")));

    ASSERT_GE(octets.size(), 12);
    EXPECT_EQ(U32(octets, 0), 3u) << "last ident";
    EXPECT_EQ(U32(octets, 4), 3u) << "the count includes the article not written";
    EXPECT_EQ(octets.mid(8, 4), QByteArray("ArTi"));
    const qsizetype anec = octets.indexOf("AnEc");
    ASSERT_GT(anec, 12);
    EXPECT_EQ(octets.mid(anec + 4, 4), QByteArray("ArTi")) << "no record follows AnEc";
    EXPECT_EQ(octets.count("ArTi"), 2);

    TBaseStockee relue;
    const QStringList messages = Lire(relue.Table, octets);
    EXPECT_TRUE(messages.contains(QStringLiteral("Matieres - Article non écrit"))) << messages.join(u'|').toStdString();
    ASSERT_EQ(relue.Base.Matieres->NombreArticles(), 2u);
    EXPECT_EQ(relue.ParIdent(1)->Code, 10);
    EXPECT_EQ(relue.ParIdent(3)->Libelle, QStringLiteral("Matière 30"));
    EXPECT_EQ(relue.Base.Matieres->DernierIdent(), 3u);
}

TEST(NetXi, AnArticleItsConversionGivesUpIsLeftOutWithoutError) {
    TBaseStockee b;
    b.Ajouter(10);
    b.Ajouter(999);
    b.Ajouter(30);
    const QByteArray octets = Ecrire(b.Table);

    TBaseStockee relue;
    EXPECT_EQ(Lire(relue.Table, octets), QStringList());
    EXPECT_EQ(relue.Base.Matieres->NombreArticles(), 2u);
    EXPECT_EQ(relue.Base.Matieres->NumeroDIdent(2), 0u);
    EXPECT_TRUE(relue.Table->Journal.filter(QStringLiteral("ApresInsertionLecture")).size() == 2);
}

TEST(NetXi, AnArticleItsConversionRefusesIsReportedAndLeftOut) {
    TBaseStockee b;
    b.Ajouter(10);
    b.Ajouter(998);
    b.Ajouter(30);
    const QByteArray octets = Ecrire(b.Table);

    TBaseStockee relue;
    const QStringList messages = Lire(relue.Table, octets);
    EXPECT_TRUE(messages.contains(QStringLiteral("LireArticle Matieres : Erreur de convertion")))
        << messages.join(u'|').toStdString();
    EXPECT_TRUE(messages.contains(QStringLiteral("code refusé"))) << messages.join(u'|').toStdString();
    EXPECT_EQ(relue.Base.Matieres->NombreArticles(), 2u);
    EXPECT_EQ(relue.Base.Matieres->NumeroDIdent(2), 0u);
    EXPECT_EQ(relue.ParIdent(3)->Code, 30);
}

TEST(NetXi, IdentZeroAndCountsBeyondThePayloadAreReported) {
    TBaseStockee b;
    b.Ajouter(10);
    QByteArray octets = Ecrire(b.Table);
    // The record starts with its ident, right after the first check word.
    const uint32_t zero = 0;
    std::memcpy(octets.data() + 12, &zero, 4);
    TBaseStockee relue;
    EXPECT_TRUE(Lire(relue.Table, octets).contains(QStringLiteral("LireArticle Matieres : Ident = 0")));
    EXPECT_EQ(relue.Base.Matieres->NombreArticles(), 0u);

    QByteArray trop = Ecrire(b.Table);
    const uint32_t compte = 1000;
    std::memcpy(trop.data() + 4, &compte, 4);
    TBaseStockee autre;
    TFormatterMemoire f(trop);
    try {
        autre.Table->Deserialiser(f.Formatter.get(), &TFSComplet);
        FAIL() << "pas d'exception";
    } catch (const EExceptionLectureStream& e) {
        EXPECT_EQ(e.Resultat()->Message(), QStringLiteral("Matieres : Erreur lecture entête"));
    }
}

// --- Post-read actions and converters

class TActionEssai : public TActionPostLectureArticle {
public:
    TActionEssai(TBaseXi* ABaseXi, QStringList* AJournal, bool ALever)
        : TActionPostLectureArticle(ABaseXi), FJournal(AJournal), FLever(ALever) {}

protected:
    void Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override {
        AErreur = nullptr;
        FJournal->append(QString::number(ANumeroArticle));
        if (FLever)
            throw Exception(QStringLiteral(" boum"));
    }

private:
    QStringList* FJournal;
    bool FLever;
};

TEST(NetXi, PostReadActionsRunOnceOnEachArticleThatActivatedThem) {
    TBaseStockee b;
    b.Ajouter(11);
    b.Ajouter(20);
    b.Ajouter(31);
    const QByteArray octets = Ecrire(b.Table);

    TBaseStockee relue;
    QStringList executees, echouees;
    auto* action = new TActionEssai(&relue.Base, &executees, false);
    auto* echec = new TActionEssai(&relue.Base, &echouees, true);
    relue.Table->AjouterActionPostLecture(action);
    relue.Table->AjouterActionPostLecture(echec);
    relue.Table->Actions = {action, echec};
    EXPECT_EQ(relue.Table->NombreActionsPostLecture(), 2);

    const QStringList messages = Lire(relue.Table, octets);
    const QString n11 = QString::number(relue.Base.Matieres->NumeroDIdent(1));
    const QString n31 = QString::number(relue.Base.Matieres->NumeroDIdent(3));
    EXPECT_EQ(executees, (QStringList{n11, n31}));
    EXPECT_EQ(echouees, (QStringList{n11, n31}));
    EXPECT_EQ(messages.count(QStringLiteral("Exception TActionPostLectureArticle.DoExecuter boum")), 2)
        << messages.join(u'|').toStdString();
    EXPECT_EQ(relue.Base.Matieres->NombreArticles(), 3u) << "a failing action does not undo the article";
}

TEST(NetXi, AnInactiveActionDoesNothing) {
    QStringList journal;
    TActionEssai action(nullptr, &journal, true);
    IPtr<IErreur> e(Creer<TErreur>(QStringLiteral("ancienne")));
    action.DoExecuter(4, e);
    EXPECT_FALSE(e);
    action.Activer();
    action.Init();
    action.DoExecuter(4, e);
    EXPECT_TRUE(journal.isEmpty());
}

class TConvertisseurTable : public TObjetInterfacable, public IConvertisseurPostTable {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostTable)
public:
    explicit TConvertisseurTable(QStringList* AJournal) : FJournal(AJournal) {}
    void Traiter(const TClassInfo* AXiClass) override { FJournal->append(QString::fromLatin1(AXiClass->Nom)); }

private:
    QStringList* FJournal;
};

TEST(NetXi, AnOlderLayoutIsConvertedAndTheTableConvertersRunOnceAfterIt) {
    // The older layout had no check words: the header, then the bare records.
    TBaseStockee ancienne(true);
    TFormatterMemoire f;
    f.Formatter->EcrireCardinal(5);
    f.Formatter->EcrireInteger(2);
    for (auto [ident, code] : {std::pair{2u, 20}, std::pair{4u, 40}}) {
        TMatiere m;
        m.ident = ident;
        m.Code = code;
        ancienne.TableV1->EcrireArticleVersFormateur(&m, f.Formatter.get());
    }
    const QByteArray octets = f.Flux.Octets();
    EXPECT_EQ(octets.size(), 8 + 2 * 8) << "ident and code per record, nothing else";

    QStringList journal;
    TDictionnaireConvertisseurs convertisseurs;
    convertisseurs.AjouterConvertisseurPostTable(
        QStringLiteral("MATIERES"),
        IPtr<IInterface>(static_cast<IConvertisseurPostTable*>(Creer<TConvertisseurTable>(&journal))),
        {ClasseInfoDeTable(typeid(TXiMatiere))});
    convertisseurs.AjouterConvertisseurPostTable(
        QStringLiteral("AUTRE"),
        IPtr<IInterface>(static_cast<IConvertisseurPostTable*>(Creer<TConvertisseurTable>(&journal))),
        {ClasseInfoDeTable(typeid(TBaseEssai))});

    TBaseStockee relue(true);
    relue.TableV1->SetConvertisseurs(&convertisseurs);
    EXPECT_EQ(Lire(relue.TableV1, octets), QStringList());
    ASSERT_EQ(relue.Base.Matieres->NombreArticles(), 2u);
    EXPECT_EQ(relue.ParIdent(4)->Libelle, QStringLiteral("Ancienne 40"));
    EXPECT_EQ(relue.Base.Matieres->DernierIdent(), 5u) << "the header's counter stays when higher";
    EXPECT_EQ(journal, QStringList{QStringLiteral("TXiMatiere")});
    EXPECT_EQ(relue.TableV1->Convertisseurs(), nullptr) << "let go once the table is read";

    EXPECT_EQ(ClasseInfoDeTable(typeid(TXiMatiere)), ClasseInfoDeTable(typeid(TXiMatiere)));
    EXPECT_NE(ClasseInfoDeTable(typeid(TXiMatiere)), ClasseInfoDeTable(typeid(TBaseEssai)));
}

// --- Commands read back

struct TCasCommande {
    const char* Cas;
    int32_t Genre;
    uint32_t Ident;
    int32_t Code;
    bool Lecture;
    QString Erreur;
    QStringList Journal; // "%n" stands for the article number
    uint32_t Nombre;     // articles afterwards
};

TEST(NetXi, CommandsCreateModifyOrDeleteAndReportWhatTheyCouldNotDo) {
    const QString inexistant = QStringLiteral("Article inexistant Matieres (TNetXiEssai)");
    const TCasCommande cas[] = {
        {"creation",
         0,
         7,
         70,
         false,
         {},
         {"AvantCommande 0 0", "AvantChangement 0 0", "ApresChangement 0 %n", "ApresCommande 0 %n"},
         3},
        {"modification",
         1,
         2,
         25,
         false,
         {},
         {"AvantCommande 1 %n", "AvantChangement 1 %n", "ApresChangement 1 %n", "ApresCommande 1 %n"},
         2},
        {"deletion",
         2,
         1,
         0,
         false,
         {},
         {"AvantCommande 2 %n", "AvantChangement 2 %n", "ApresChangement 2 0", "ApresCommande 2 %n"},
         1},
        {"creation while reading", 0, 7, 70, true, {}, {"ApresInsertionLecture %n"}, 3},
        {"modification while reading", 1, 2, 25, true, {}, {"ApresInsertionLecture %n"}, 2},
        {"deletion while reading", 2, 1, 0, true, {}, {}, 1},
        {"modification of a missing article", 1, 99, 5, false, inexistant, {}, 2},
        {"deletion of a missing article", 2, 99, 0, false, inexistant, {}, 2},
        {"modification of a missing article while reading", 1, 99, 5, true, inexistant, {}, 2},
        {"creation refused by the ident index",
         0,
         2,
         5,
         false,
         QStringLiteral("Impossible de créer un article (Matieres) - Erreur = 2"),
         {"AvantCommande 0 0", "AvantChangement 0 0"},
         2},
        {"unknown kind", 3, 1, 0, false, QStringLiteral("Genre de commande inconnu 3 (Matieres)"), {}, 2},
        {"creation its conversion refuses", 0, 7, 998, false, QStringLiteral("code refusé"), {"AvantCommande 0 0"}, 2},
        {"modification its conversion refuses", 1, 2, 998, true, QStringLiteral("code refusé"), {}, 2},
    };
    for (const TCasCommande& c : cas) {
        SCOPED_TRACE(c.Cas);
        TBaseStockee b;
        b.Ajouter(10);
        b.Ajouter(20);
        b.Table->Journal.clear();
        if (c.Lecture)
            b.Stockee->AjouterEtat(ENB_LectureEnCours);

        TTamponEnregistrement tampon = b.Table->AllouerTampon();
        auto* stocke = static_cast<TMatiere*>(tampon.Valeur());
        stocke->ident = c.Ident;
        stocke->Code = c.Code;
        stocke->Libelle = QStringLiteral("commande");
        IPtr<IErreur> erreur;
        const uint32_t numero = b.Base.Matieres->NumeroDIdent(c.Ident);
        EXPECT_NO_THROW(b.Table->TraiterCommande(tampon.Valeur(), c.Genre, erreur, c.Ident));

        EXPECT_EQ(erreur ? erreur->Message() : QString(), c.Erreur);
        EXPECT_EQ(b.Base.Matieres->NombreArticles(), c.Nombre);
        const uint32_t numeroApres = b.Base.Matieres->NumeroDIdent(c.Ident);
        QStringList attendu = c.Journal;
        attendu.replaceInStrings(QStringLiteral("%n"), QString::number(numero ? numero : numeroApres));
        EXPECT_EQ(b.Table->Journal, attendu);
        EXPECT_FALSE(b.Table->Journal.join(u' ').contains(QStringLiteral("EnregistrerModification")));
        if (c.Erreur.isEmpty() && c.Genre != 2) {
            ASSERT_NE(numeroApres, 0u);
            EXPECT_EQ(b.ParIdent(c.Ident)->Code, c.Code);
        }
        if (c.Erreur.isEmpty() && c.Genre == 2) {
            EXPECT_EQ(numeroApres, 0u);
        }
        if (c.Genre == 0 && c.Erreur.isEmpty()) {
            EXPECT_EQ(b.Base.Matieres->DernierIdent(), 7u) << "raised to the created ident";
        }
    }
}

TEST(NetXi, AnArticleConvertedForACommandReadsBackTheSame) {
    TBaseStockee b;
    const uint32_t numero = b.Ajouter(10);
    TTamponEnregistrement tampon = b.Table->AllouerTampon();
    static_cast<TMatiere*>(tampon.Valeur())->Code = 123;
    EXPECT_EQ(b.Table->ConvertirArticleVersStocke(numero + 5, tampon.Valeur()), 0u);
    EXPECT_EQ(static_cast<TMatiere*>(tampon.Valeur())->Code, 123) << "untouched without an article";

    EXPECT_EQ(b.Table->ConvertirArticleVersStocke(numero, tampon.Valeur()), 1u);
    EXPECT_EQ(static_cast<TMatiere*>(tampon.Valeur())->Libelle, QStringLiteral("Matière 10"));
    EXPECT_EQ(b.Table->TailleTampon(), b.Table->TailleEnregistrement());

    TMatiere negatif;
    negatif.ident = 9;
    negatif.Code = -4;
    const uint32_t n2 = b.Base.Matieres->Creer(negatif);
    EXPECT_THROW(b.Table->ConvertirArticleVersStocke(n2, tampon.Valeur()), EExceptionSerialisationArticle);

    TFormatterMemoire f;
    b.Table->EcrireArticleVersFormateur(b.Base.Matieres->Contenu(numero), f.Formatter.get());
    f.Flux.SetPosition(0);
    TMatiere relu;
    b.Table->LireArticleDepuisFormateur(f.Formatter.get(), &relu);
    EXPECT_EQ(relu.Code, 10);
    EXPECT_EQ(relu.Libelle, QStringLiteral("Matière 10"));
    EXPECT_THROW(b.Table->EcrireArticleVersFormateur(&negatif, f.Formatter.get()), EExceptionSerialisationArticle);
}

// --- Persistence link

TEST(NetXi, ChangesGoThroughTheHooksAndARefusalLeavesTheCounter) {
    TBaseStockee b;
    b.Base.Matieres->CreerIndex(true, {QStringLiteral("Code")});
    const uint32_t numero = b.Ajouter(10);
    TMatiere m = *b.Base.Matieres->Contenu(numero);
    m.Libelle = QStringLiteral("changée");
    b.Base.Matieres->Modifier(numero, m);
    const QString n = QString::number(numero);
    EXPECT_EQ(b.Table->Journal,
              (QStringList{"AvantChangement 0 0", "EnregistrerModification 0 " + n, "ApresChangement 0 " + n,
                           "AvantChangement 1 " + n, "EnregistrerModification 1 " + n, "ApresChangement 1 " + n}));

    EXPECT_THROW(b.Ajouter(10), EResultat);
    EXPECT_EQ(b.Base.Matieres->DernierIdent(), 1u);
    try {
        b.Ajouter(10);
    } catch (const EResultat& e) {
        auto* r = dynamic_cast<TResultatBaseCreationImpossible*>(e.Resultat().get());
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->AInfosIndex()) << "the refusing index is named";
    }

    // The journal fails: the article stays, as it would be after reopening the file.
    b.Table->JournalEnPanne = true;
    EXPECT_THROW(b.Base.Matieres->Supprimer(numero), Exception);
    EXPECT_TRUE(b.Base.Matieres->ExisteArticle(numero));
}

TEST(NetXi, PartialSendingWritesTheChosenIdentsAndRefusesAGoneOne) {
    TBaseStockee b;
    for (int code : {10, 20, 30})
        b.Ajouter(code);
    b.Stockee->AjouterEtat(ENB_EnvoiPartiel);
    b.Table->AjouterNumeroEnvoiPartiel(3);
    b.Table->AjouterNumeroEnvoiPartiel(1);
    EXPECT_TRUE(b.Table->EstNumeroEnvoiPartiel(3));
    EXPECT_FALSE(b.Table->EstNumeroEnvoiPartiel(2));
    ASSERT_EQ(b.Table->NombreNumerosEnvoiPartiel(), 2);
    EXPECT_EQ(b.Table->NumeroEnvoiPartiel(0), 1u);
    EXPECT_EQ(b.Table->NumeroEnvoiPartiel(1), 3u);
    EXPECT_THROW(b.Table->NumeroEnvoiPartiel(2), ERangeError);
    EXPECT_THROW(b.Table->NumeroEnvoiPartiel(-1), ERangeError);

    const QByteArray octets = Ecrire(b.Table);
    EXPECT_EQ(U32(octets, 4), 2u);
    TBaseStockee relue;
    EXPECT_EQ(Lire(relue.Table, octets), QStringList());
    EXPECT_EQ(relue.Base.Matieres->NombreArticles(), 2u);
    EXPECT_EQ(relue.Base.Matieres->NumeroDIdent(2), 0u);

    b.Table->AjouterNumeroEnvoiPartiel(8);
    EXPECT_THROW(Ecrire(b.Table), EExceptionEcritureFichier);

    b.Stockee->RetirerEtat(ENB_EnvoiPartiel);
    EXPECT_EQ(b.Table->NombreNumerosEnvoiPartiel(), 0);
}

TEST(NetXi, ThePlaceholderLinkDrawsIdentsAndGivesBackARefusedOne) {
    TXiMatiere table;
    table.CreerIndex(true, {QStringLiteral("Code")});
    IPtr<IPersistanceXi> lien(Creer<TPersistanceBidonPourIdentsAuto>(&table));
    table.SetPersistance(lien);
    EXPECT_EQ(lien->NomTable(), QStringLiteral("TXiMatiere_tmp"));

    TMatiere m;
    m.Code = 1;
    const uint32_t premier = table.Creer(m);
    m.Code = 2;
    table.Creer(m);
    EXPECT_EQ(m.ident, 2u);
    EXPECT_EQ(table.DernierIdent(), 2u);

    m.Code = 1;
    EXPECT_THROW(table.Creer(m), EExceptionCreationImpossible);
    EXPECT_EQ(table.DernierIdent(), 2u) << "the ident drawn is given back";

    TMatiere doublon = *table.Contenu(premier);
    doublon.Code = 2;
    EXPECT_THROW(lien->ModifierArticle(premier, &doublon), EExceptionModificationImpossible);
    EXPECT_THROW(lien->SupprimerArticle(99), EExceptionArticleInexistant);
    lien->SupprimerArticle(premier);
    EXPECT_EQ(table.NombreArticles(), 1u);
    table.SetPersistance(nullptr);
}

} // namespace
