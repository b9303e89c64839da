#include "store/commands/SerialisateurNumeroArticle.h"

#include "core/meta/FormatSerialisation.h"
#include "core/meta/Formatter.h"
#include "store/net/NetXi.h"

#include <QtCore/QStringList>

#include <cstring>

namespace vsm {

namespace {

// A genre travels as one byte.
constexpr int32_t NombreMaxGenres = 256;

[[noreturn]] void ErreurInterne(const QString& ATexte) {
    throw EInvalidOperation(QStringLiteral("Erreur interne : ") + ATexte);
}

void VerifierIdentifiants(TXiClientServeur_* ATable) {
    if (!ATable->AIdent())
        ErreurInterne(QStringLiteral("la table %1 n'a pas d'identifiants").arg(NomTableXi(ATable)));
}

// The identifier of an article (0 for no article).
uint32_t IdentDeNumero(TXiClientServeur_* ATable, uint32_t ANumero) {
    if (ANumero == 0)
        return 0;
    VerifierIdentifiants(ATable);
    return ATable->IdentDeNumeroVerifie(ANumero);
}

// The number of the article of an identifier (0 for no article).
uint32_t NumeroDIdent(TXiClientServeur_* ATable, uint32_t AIdent) {
    if (AIdent == 0)
        return 0;
    VerifierIdentifiants(ATable);
    return ATable->NumeroDIdentVerifie(AIdent);
}

TConteneurParametreCardinal* Cardinal(TConteneurParametre* AConteneur) {
    return static_cast<TConteneurParametreCardinal*>(AConteneur);
}

TInfoMethodeServiceInvocable* MethodeRequise(IInfoServiceInvocable* AInfo, const QString& AOperation) {
    TInfoMethodeServiceInvocable* methode = AInfo ? AInfo->GetInfoMethodeDeNom(AOperation) : nullptr;
    if (!methode)
        throw EArgumentException(QStringLiteral("Erreur interne : le service n'a pas d'opération %1").arg(AOperation));
    return methode;
}

// The argument must hold a 32-bit value: the serializer copies four bytes.
void VerifierParametreCardinal(TInfoMethodeServiceInvocable* AMethode, const QString& AParametre) {
    IPtr<ISerialisateurParametre> actuel = AMethode->GetSerialisateurParametre(AParametre);
    if (!actuel || actuel->TailleMemoire() != 4)
        ErreurInterne(QStringLiteral("le paramètre %1 de l'opération %2 n'est pas un numéro d'article")
                          .arg(AParametre, AMethode->Nom()));
}

} // namespace

// ---- TSerialisateurParametreCardinal ----------------------------------------

TConteneurParametre* TSerialisateurParametreCardinal::CreerConteneur(const QString& ANom) {
    return new TConteneurParametreCardinal(ANom);
}

void TSerialisateurParametreCardinal::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
    if (APtrSrc != APtrDst)
        std::memcpy(APtrDst, APtrSrc, sizeof(uint32_t));
}

void TSerialisateurParametreCardinal::ReinitialiserMemoire(void* APtrValeur, bool) {
    std::memset(APtrValeur, 0, sizeof(uint32_t));
}

void TSerialisateurParametreCardinal::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                             bool) {
    AFormateur->EcrireCardinal(Cardinal(AConteneur)->Valeur());
}

void TSerialisateurParametreCardinal::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                             bool) {
    uint32_t valeur = 0;
    AFormateur->LireCardinal(valeur);
    Cardinal(AConteneur)->SetValeur(valeur);
}

// ---- TSerialisateurNumeroArticle ------------------------------------------

TSerialisateurNumeroArticle::TSerialisateurNumeroArticle(TXiClientServeur_* ATable)
    : FTable(ATable), FNomTable(NomTableXi(ATable)) {
    if (FTable)
        VerifierIdentifiants(FTable);
}

TXiClientServeur_* TSerialisateurNumeroArticle::TableRequise() const {
    if (!FTable)
        ErreurInterne(QStringLiteral("le numéro d'article n'a pas de table"));
    return FTable;
}

void TSerialisateurNumeroArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                         bool) {
    AFormateur->EcrireCardinal(IdentDeNumero(TableRequise(), Cardinal(AConteneur)->Valeur()));
}

void TSerialisateurNumeroArticle::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                         bool) {
    uint32_t ident = 0;
    AFormateur->LireCardinal(ident);
    Cardinal(AConteneur)->SetValeur(NumeroDIdent(TableRequise(), ident));
}

void TSerialisateurNumeroArticle::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreCardinal::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireChaine(FTable ? NomTableXi(FTable) : FNomTable);
}

void TSerialisateurNumeroArticle::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreCardinal::Deserialiser(AFormatter, AFormat);
    FTable = nullptr;
    AFormatter->LireChaine(FNomTable);
    FTable = TableXiDuContexte(AFormatter, FNomTable);
}

void TSerialisateurNumeroArticle::TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreCardinal::TracerInfoInvocation(AFormatter, AFormat);
    Bloc(AFormatter, "NomTable", [&] { AFormatter->EcrireChaine(FTable ? NomTableXi(FTable) : FNomTable); });
}

// ---- TSerialisateurNumeroEtGenreArticle -----------------------------------

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(const TypeTableauInfoParametres& ACheminGenre,
                                                                       std::vector<TXiClientServeur_*> ATables)
    : FTables(std::move(ATables)) {
    for (TInfoParametreServiceInvocable* p : ACheminGenre)
        FCheminGenre.AjouterInfoParametre(new TInfoParametreServiceInvocable(*p));
}

TInfoParametreServiceInvocable* TSerialisateurNumeroEtGenreArticle::InfoParametreGenre() const {
    if (FCheminGenre.Nombre() == 0)
        ErreurInterne(QStringLiteral("le numéro d'article n'a pas de paramètre de genre"));
    return FCheminGenre.Element(0);
}

TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TableDuGenre(uint32_t AGenre) const {
    return AGenre < FTables.size() ? FTables[AGenre] : nullptr;
}

TConteneurParametre* TSerialisateurNumeroEtGenreArticle::CreerConteneur(const QString& ANom) {
    auto* conteneur = new TConteneurNumeroEtGenreArticle(ANom);
    try {
        conteneur->FConteneurGenreArticle = InfoParametreGenre()->CreerConteneurEx();
    } catch (...) {
        delete conteneur;
        throw;
    }
    return conteneur;
}

void TSerialisateurNumeroEtGenreArticle::DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) {
    auto* conteneur = static_cast<TConteneurNumeroEtGenreArticle*>(AConteneur);
    if (conteneur && conteneur->FConteneurGenreArticle) {
        InfoParametreGenre()->DetruireConteneurEx(conteneur->FConteneurGenreArticle, true);
        conteneur->FConteneurGenreArticle = nullptr;
    }
    TSerialisateurParametreCardinal::DetruireConteneur(AConteneur, ALibererValeur);
}

void TSerialisateurNumeroEtGenreArticle::LireAutresParametresSurPile(void* APtrPile, int32_t ATaillePile,
                                                                     TConteneurParametre* AConteneur) {
    // The outermost level sits in the argument block; each inner level at its
    // offset inside the value of the level around it.
    const int32_t niveaux = FCheminGenre.Nombre();
    TInfoParametreServiceInvocable* genre = InfoParametreGenre();
    auto* adresse =
        static_cast<uint8_t*>(FCheminGenre.Element(niveaux - 1)->GetAdresseValeurSurPile(APtrPile, ATaillePile));
    if (!adresse)
        ErreurInterne(QStringLiteral("le paramètre de genre %1 n'a pas de valeur dans l'appel").arg(genre->Nom()));
    for (int32_t i = niveaux - 2; i >= 0; --i)
        adresse += FCheminGenre.Element(i)->Offset();
    auto* conteneur = static_cast<TConteneurNumeroEtGenreArticle*>(AConteneur);
    genre->CopierMemoireEx(adresse, conteneur->FConteneurGenreArticle->AdresseValeur(), false);
    conteneur->FGenreConnu = true;
}

uint32_t TSerialisateurNumeroEtGenreArticle::Genre(TConteneurNumeroEtGenreArticle* AConteneur) const {
    const int32_t taille = std::clamp(InfoParametreGenre()->TailleMemoireEx(), 0, 4);
    uint8_t octets[4] = {};
    std::memcpy(octets, AConteneur->FConteneurGenreArticle->AdresseValeur(), size_t(taille));
    return uint32_t(octets[0]) | uint32_t(octets[1]) << 8 | uint32_t(octets[2]) << 16 | uint32_t(octets[3]) << 24;
}

void TSerialisateurNumeroEtGenreArticle::SetGenre(TConteneurNumeroEtGenreArticle* AConteneur, uint32_t AGenre) const {
    const int32_t taille = std::clamp(InfoParametreGenre()->TailleMemoireEx(), 0, 4);
    const uint8_t octets[4] = {uint8_t(AGenre), uint8_t(AGenre >> 8), uint8_t(AGenre >> 16), uint8_t(AGenre >> 24)};
    std::memcpy(AConteneur->FConteneurGenreArticle->AdresseValeur(), octets, size_t(taille));
}

void TSerialisateurNumeroEtGenreArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                                bool) {
    auto* conteneur = static_cast<TConteneurNumeroEtGenreArticle*>(AConteneur);
    if (!conteneur->FGenreConnu)
        ErreurInterne(QStringLiteral("le genre du numéro d'article %1 n'est pas connu").arg(conteneur->Nom()));
    const uint32_t genre = Genre(conteneur);
    if (genre >= uint32_t(NombreMaxGenres))
        ErreurInterne(QStringLiteral("genre d'article hors limites (%1)").arg(genre));
    TXiClientServeur_* table = TableDuGenre(genre);
    AFormateur->EcrireByte(uint8_t(genre));
    AFormateur->EcrireCardinal(table ? IdentDeNumero(table, conteneur->Valeur()) : conteneur->Valeur());
}

void TSerialisateurNumeroEtGenreArticle::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                                bool) {
    auto* conteneur = static_cast<TConteneurNumeroEtGenreArticle*>(AConteneur);
    uint8_t genre = 0;
    AFormateur->LireByte(genre);
    uint32_t valeur = 0;
    AFormateur->LireCardinal(valeur);
    SetGenre(conteneur, genre);
    conteneur->FGenreConnu = true;
    TXiClientServeur_* table = TableDuGenre(genre);
    conteneur->SetValeur(table ? NumeroDIdent(table, valeur) : valeur);
}

void TSerialisateurNumeroEtGenreArticle::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreCardinal::Serialiser(AFormatter, AFormat);
    FCheminGenre.Serialiser(AFormatter, &TFSJustePourTailleMemoire);
    AFormatter->EcrireEntier(int32_t(FTables.size()));
    for (TXiClientServeur_* table : FTables)
        AFormatter->EcrireChaine(NomTableXi(table));
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreCardinal::Deserialiser(AFormatter, AFormat);
    FTables.clear();
    FCheminGenre.Deserialiser(AFormatter, &TFSJustePourTailleMemoire);
    if (FCheminGenre.Nombre() == 0)
        ErreurLectureFlux();
    int32_t nombre = 0;
    AFormatter->LireEntier(nombre);
    if (nombre < 0 || nombre > NombreMaxGenres)
        ErreurLectureFlux();
    std::vector<TXiClientServeur_*> tables;
    for (int32_t i = 0; i < nombre; ++i) {
        QString nom;
        AFormatter->LireChaine(nom);
        tables.push_back(nom.isEmpty() ? nullptr : TableXiDuContexte(AFormatter, nom));
    }
    FTables = std::move(tables);
}

void TSerialisateurNumeroEtGenreArticle::TracerInfoInvocation(IFormatter* AFormatter,
                                                              TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreCardinal::TracerInfoInvocation(AFormatter, AFormat);
    QStringList noms;
    for (int32_t i = FCheminGenre.Nombre(); i-- > 0;)
        noms << FCheminGenre.Element(i)->Nom();
    Bloc(AFormatter, "InfoParametreGenre", [&] { AFormatter->EcrireChaine(noms.join(QLatin1Char('.'))); });
    Bloc(AFormatter, "Tables", [&] {
        for (TXiClientServeur_* table : FTables)
            Bloc(AFormatter, "Table",
                 [&] { AFormatter->EcrireChaine(table ? NomTableXi(table) : QStringLiteral("NIL")); });
    });
}

// ---- Declarations -----------------------------------------------------------

void DeclarerClassesSerialisateursNumeroArticle() {
    for (const TClasseObjetSerialisable* c : {
             &TSerialisateurParametreCardinal::Classe,
             &TSerialisateurNumeroArticle::Classe,
             &TSerialisateurNumeroEtGenreArticle::Classe,
         })
        TObjetSerialisable::DeclarerMetaInfoClasse(c);
}

namespace SerialisateurNumeroArticle {

void AffecterSerialisateurNumeroArticle(IInfoServiceInvocable* AInfo, const QString& AOperation,
                                        const QString& AParametre, TXiClientServeur_* ATable) {
    TInfoMethodeServiceInvocable* methode = MethodeRequise(AInfo, AOperation);
    VerifierParametreCardinal(methode, AParametre);
    if (!ATable)
        ErreurInterne(QStringLiteral("le paramètre %1 de l'opération %2 n'a pas de table").arg(AParametre, AOperation));
    methode->SetSerialisateurParametre(AParametre,
                                       IPtr<ISerialisateurParametre>(Creer<TSerialisateurNumeroArticle>(ATable)));
}

void AffecterSerialisateurNumeroEtGenreArticle(IInfoServiceInvocable* AInfo, const QString& AOperation,
                                               const QString& AParametre,
                                               const std::vector<TXiClientServeur_*>& ATables,
                                               const QString& AParametreGenre) {
    TInfoMethodeServiceInvocable* methode = MethodeRequise(AInfo, AOperation);
    VerifierParametreCardinal(methode, AParametre);
    const TypeTableauInfoParametres chemin = methode->GetListeInfoParametreDeNom(AParametreGenre);
    if (chemin.empty())
        throw EArgumentException(
            QStringLiteral("Erreur interne : l'opération %1 n'a pas de paramètre %2").arg(AOperation, AParametreGenre));
    // The genre is read from the caller's values: it must be a plain value
    // reached through records, never through array elements.
    for (size_t i = 1; i < chemin.size(); ++i)
        if (chemin[i]->PlusieursParametres())
            ErreurInterne(QStringLiteral("le genre %1 est dans un tableau").arg(AParametreGenre));
    const int32_t tailleGenre = chemin.front()->Serialisateur() ? chemin.front()->TailleMemoireEx() : 0;
    if (tailleGenre < 1 || tailleGenre > 4)
        ErreurInterne(QStringLiteral("le paramètre %1 n'est pas un genre").arg(AParametreGenre));
    if (ATables.size() > size_t(NombreMaxGenres))
        ErreurInterne(QStringLiteral("trop de tables pour le genre %1").arg(AParametreGenre));
    for (TXiClientServeur_* table : ATables)
        if (table)
            VerifierIdentifiants(table);
    methode->SetSerialisateurParametre(
        AParametre, IPtr<ISerialisateurParametre>(Creer<TSerialisateurNumeroEtGenreArticle>(chemin, ATables)));
}

} // namespace SerialisateurNumeroArticle

} // namespace vsm
