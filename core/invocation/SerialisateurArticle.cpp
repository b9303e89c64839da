#include "core/invocation/SerialisateurArticle.h"

#include "core/invocation/SerialisationGenerique.h"

namespace vsm {

TSerialisateurArticle::TSerialisateurArticle(ITableArticlesInvocation* ATable)
    : TSerialisateurParametreRaw(ATable ? ATable->TailleArticle() : 0), FTable(ATable),
      FNomNetTable(ATable ? ATable->NomNetTable() : QString()) {}

ITableArticlesInvocation* TSerialisateurArticle::TableRequise() {
    if (!FTable)
        throw EInvalidOperation(
            QStringLiteral("Erreur interne : la table stockée %1 n'est pas connue").arg(FNomNetTable));
    return FTable;
}

void TSerialisateurArticle::ChercherNetTable(IFormatter* AFormateur, const QString& ANom) {
    IPtr<IContexteSerialisation> contexte = AFormateur ? AFormateur->GetContexte() : nullptr;
    if (IPtr<IContexteNetTablesInvocation> base = Supports<IContexteNetTablesInvocation>(contexte))
        FNetTable = base->NetTableDeNom(ANom);
}

INetTableArticlesInvocation* TSerialisateurArticle::NetTableRequise(IFormatter* AFormateur) {
    if (!FNetTable)
        ChercherNetTable(AFormateur, FNomNetTable);
    if (!FNetTable)
        throw EInvalidOperation(
            QStringLiteral("Erreur interne : la table stockée %1 n'est pas connue").arg(FNomNetTable));
    return FNetTable;
}

void TSerialisateurArticle::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
    if (APtrSrc != APtrDst)
        TableRequise()->CopierArticle(APtrSrc, APtrDst);
}

void TSerialisateurArticle::ReinitialiserMemoire(void* APtrValeur, bool) {
    TableRequise()->ReinitialiserArticle(APtrValeur);
}

void TSerialisateurArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool) {
    NetTableRequise(AFormateur)->EcrireArticle(AConteneur->AdresseValeur(), AFormateur);
}

void TSerialisateurArticle::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool) {
    NetTableRequise(AFormateur)->LireArticle(AConteneur->AdresseValeur(), AFormateur);
}

void TSerialisateurArticle::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    if (!FNetTable)
        ChercherNetTable(AFormatter, FNomNetTable);
    TSerialisateurParametreRaw::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireChaine(FNetTable ? FNetTable->NomNetTable() : FNomNetTable);
}

void TSerialisateurArticle::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::Deserialiser(AFormatter, AFormat);
    AFormatter->LireChaine(FNomNetTable);
    FNetTable = nullptr;
    FTable = nullptr;
    ChercherNetTable(AFormatter, FNomNetTable);
    if (FNetTable)
        FTable = FNetTable->Table();
}

void TSerialisateurArticle::TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::TracerInfoInvocation(AFormatter, AFormat);
    Bloc(AFormatter, "NomNetTable",
         [&] { AFormatter->EcrireChaine(FNetTable ? FNetTable->NomNetTable() : FNomNetTable); });
}

namespace SerialisateurArticle {
void AffecterSerialisateurArticle(IInfoServiceInvocable* AInfo, const QString& AOperation, const QString& AArgument,
                                  ITableArticlesInvocation* ATable) {
    TInfoMethodeServiceInvocable* methode = AInfo ? AInfo->GetInfoMethodeDeNom(AOperation) : nullptr;
    if (!methode)
        throw EArgumentException(QStringLiteral("Erreur interne : le service n'a pas d'opération %1").arg(AOperation));
    methode->SetSerialisateurParametre(AArgument, IPtr<ISerialisateurParametre>(Creer<TSerialisateurArticle>(ATable)));
}
} // namespace SerialisateurArticle

} // namespace vsm
