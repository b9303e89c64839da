#include "exchange/gradesfile/KorInfosFusionClient.h"

#include "core/meta/ExceptionSerialisable.h"

namespace vsm {

TKorInfosFusionClient::TKorInfosFusionClient(const TKorInfosFusionClient& AAutre)
    : TObjetSerialisable(), FListe(AAutre.FListe) {}

TypeInfosFusionClient TKorInfosFusionClient::GetInfos(const QString& ACle) const {
    const auto it = FListe.find(ACle);
    return it == FListe.end() ? TypeInfosFusionClient() : it->second;
}

void TKorInfosFusionClient::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireInteger(int32_t(FListe.size()));
    for (const auto& [cle, infos] : FListe) {
        AFormatter->EcrireChaine(cle);
        AFormatter->EcrireInteger(infos.NombreDansBaseVesmarin);
        AFormatter->EcrireInteger(infos.NombreArticlesCrees);
        AFormatter->EcrireInteger(infos.NombreArticlesModifies);
        AFormatter->EcrireInteger(infos.NombreArticlesSupprimes);
    }
}

void TKorInfosFusionClient::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    FListe.clear();
    TObjetSerialisable::Deserialiser(AFormatter, AFormat);
    int32_t nombre = 0;
    if (AFormatter->LireInteger(nombre) < 0)
        return;
    // A damaged count must not drive the loop: every pair takes at least
    // one byte per field, so a count beyond what a stream can hold stops at
    // the first failed read.
    if (nombre < 0)
        throw Exception(QStringLiteral("Nombre de tables invalide dans les informations de fusion : %1").arg(nombre));
    for (int32_t i = 0; i < nombre; ++i) {
        QString cle;
        TypeInfosFusionClient infos;
        if (AFormatter->LireChaine(cle) < 0 || AFormatter->LireInteger(infos.NombreDansBaseVesmarin) < 0 ||
            AFormatter->LireInteger(infos.NombreArticlesCrees) < 0 ||
            AFormatter->LireInteger(infos.NombreArticlesModifies) < 0 ||
            AFormatter->LireInteger(infos.NombreArticlesSupprimes) < 0)
            throw Exception(QStringLiteral("Informations de fusion tronquées"));
        FListe.insert_or_assign(cle, infos);
    }
}

} // namespace vsm
