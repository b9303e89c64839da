#pragma once
// The merge information of one import of a teacher's grades file: the
// counters of each table, keyed by the table's class name. It travels back
// from the import service, hence serialisable.

#include "core/meta/ObjetSerialisable.h"
#include "exchange/gradesfile/Type_InfosFusionClient.h"

#include <QtCore/QString>

#include <map>

namespace vsm {

using TListeInfosFusion = std::map<QString, TypeInfosFusionClient>;

class TKorInfosFusionClient : public TObjetSerialisable {
    VSM_OBJET_SERIALISABLE(TKorInfosFusionClient)
public:
    TKorInfosFusionClient() = default;
    // A new object holding the pairs of AAutre.
    explicit TKorInfosFusionClient(const TKorInfosFusionClient& AAutre);
    TKorInfosFusionClient& operator=(const TKorInfosFusionClient&) = delete;

    // Adds or replaces.
    void SetInfos(const QString& ACle, const TypeInfosFusionClient& AInfos) { FListe.insert_or_assign(ACle, AInfos); }
    // All counters 0 when the table saw nothing.
    TypeInfosFusionClient GetInfos(const QString& ACle) const;
    void Vider() { FListe.clear(); }
    const TListeInfosFusion& Liste() const { return FListe; }
    TListeInfosFusion& Liste() { return FListe; }

    // The base object's part, the number of pairs, then each key and its four counters.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // Replaces the content with what was written.
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    TListeInfosFusion FListe;
};

VSM_DEFINIR_OBJET_SERIALISABLE(TKorInfosFusionClient, TObjetSerialisable)

} // namespace vsm
