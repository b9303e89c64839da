#include "store/commands/CommandeModificationArticle.h"

#include "core/meta/BinaryFormatter.h"
#include "core/values/Methodes.h"
#include "store/xi/ExceptionsNet.h"

namespace vsm {

// --- TArticleNetXiSerialise

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ATable, uint32_t ANumero)
    : FTable(ATable), FTampon(ATable->AllouerTampon()) {
    if (ANumero == 0)
        return;
    const uint32_t ident = FTable->ConvertirArticleVersStocke(ANumero, FTampon.Valeur());
    // A table without idents finds its articles by number.
    FNumero = ident != 0 ? ident : ANumero;
}

TArticleNetXiSerialise::~TArticleNetXiSerialise() = default;

void TArticleNetXiSerialise::EcrireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    if (!FTable)
        ErreurTranstypage();
    AFormatter->EcrireCardinal(FNumero);
    AFormatter->EcrireInteger(FTable->TailleTampon());
    FTable->EcrireEnregistrement(AFormatter, FTampon.Conteneur());
}

void TArticleNetXiSerialise::LireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    // Only an article made for a table knows the layout of its record.
    if (!FTable)
        ErreurTranstypage();
    AFormatter->LireCardinal(FNumero);
    // The writer's record size: its layout may differ from ours without effect.
    int32_t taille = 0;
    AFormatter->LireInteger(taille);
    FTable->LireEnregistrement(AFormatter, FTampon.Conteneur());
}

void TArticleNetXiSerialise::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    AFormatter->EcrireByte(0);
    EcrireCommande(AFormatter, AFormat);
}

void TArticleNetXiSerialise::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    uint8_t version = 0;
    AFormatter->LireByte(version);
    LireCommande(AFormatter, AFormat);
}

// --- TCommandeModificationArticle

constinit const TClasseCommandeModification TCommandeModificationArticle::Classe = {
    {{"TCommandeModificationArticle", &TCommandeModification::Classe},
     &detail::CreerObjetSerialisable<TCommandeModificationArticle>,
     nullptr}};

TCommandeModificationArticle::TCommandeModificationArticle() = default;

TCommandeModificationArticle::TCommandeModificationArticle(TNetXi* ATable, uint32_t ANumero, int32_t AGenre)
    : TCommandeModification(ATable, ActionsCommandeToutes), FGenre(AGenre) {
    FArticle = Creer<TArticleNetXiSerialise>(ATable, ANumero);
    FGardeArticle = IPtr<IInterface>(FArticle->Interface());
}

TCommandeModificationArticle::~TCommandeModificationArticle() {
    FGardeArticle.reset();
    FGardeFormatter.reset();
}

IPtr<IMetaInfo> TCommandeModificationArticle::GetMetaInfoAlias() {
    return DeclarerAlias(GuidAlias, QStringLiteral("MA"));
}

TArticleNetXiSerialise* TCommandeModificationArticle::Article() {
    if (FArticle)
        return FArticle;
    auto* table = dynamic_cast<TNetXi*>(Cible());
    if (!table || !FFormatterArticle)
        ErreurTranstypage();
    auto* article = Creer<TArticleNetXiSerialise>(table, 0u);
    IPtr<IInterface> garde(article->Interface());
    FFluxArticle->SetPosition(0);
    vsm::Deserialiser(FFormat, article->Interface(), FFormatterArticle);
    FArticle = article;
    FGardeArticle = std::move(garde);
    // The bytes are no longer needed.
    FGardeFormatter.reset();
    FFormatterArticle = nullptr;
    FFluxArticle.reset();
    return FArticle;
}

uint32_t TCommandeModificationArticle::NumeroArticle() { return Article()->Numero(); }

const void* TCommandeModificationArticle::Enregistrement() { return Article()->Enregistrement(); }

void TCommandeModificationArticle::EcrireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TCommandeModification::EcrireCommande(AFormatter, AFormat);
    AFormatter->EcrireInteger(FGenre & 0x7F);
    TFluxMemoire flux;
    auto* prive = Creer<TBinaryFormatter>(AFormatter->GetEncodage(), true, &flux, false);
    IPtr<IInterface> garde(prive->Interface());
    vsm::Serialiser(AFormat, Article()->Interface(), prive);
    const int32_t taille = int32_t(flux.Size());
    AFormatter->EcrireInteger(taille);
    if (taille > 0)
        AFormatter->EcrireTampon(flux.Memoire(), taille);
}

void TCommandeModificationArticle::LireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TCommandeModification::LireCommande(AFormatter, AFormat);
    int32_t genre = 0;
    AFormatter->LireInteger(genre);
    FGenre = genre & 0x7F;
    int32_t taille = 0;
    AFormatter->LireInteger(taille);
    // A length from a file: never more than the stream still holds.
    if (taille < 0 || taille > AFormatter->Flux()->Restant())
        throw EReadError(TexteErreurLecture());
    auto flux = std::make_unique<TFluxMemoire>();
    if (taille > 0 && flux->CopierDepuis(*AFormatter->Flux(), taille) != taille)
        throw EReadError(TexteErreurLecture());
    flux->SetPosition(0);
    FGardeArticle.reset();
    FArticle = nullptr;
    FFluxArticle = std::move(flux);
    FFormatterArticle = Creer<TBinaryFormatter>(AFormatter->GetEncodage(), true, FFluxArticle.get(), false);
    FGardeFormatter = IPtr<IInterface>(FFormatterArticle->Interface());
    FFormat = AFormat;
}

} // namespace vsm
