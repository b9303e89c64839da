#pragma once
// Grades files before 12 kept some establishments as host establishments of
// a table since merged into the establishments. The stored form of that old
// table fills a translator from their idents to the establishments' idents;
// the relations that named a host establishment read it through it.

#include "model/stored/InstanciateurNet.h"
#include "model/stored/NetXiAmbType.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "store/net/DictionnaireConvertisseurs.h"

namespace vsm {

inline constexpr char16_t NomTranslateurEtablissementAccueilKOR[] = u"SuppressionEtablissementAccueilAvantAmberon";

// The establishment of a host establishment's ident, required: an ident the
// translator does not know (or no translator) is 0 and a conversion error.
inline uint32_t TraduireEtablissementAccueilKOR(const TNetXi& ANet, uint32_t AIdentEtablissementAccueil,
                                                IPtr<IErreur>& AErreur) {
    TDictionnaireConvertisseurs* convertisseurs = ANet.Convertisseurs();
    const uint32_t ident = convertisseurs
                               ? convertisseurs->Translater(QString::fromUtf16(NomTranslateurEtablissementAccueilKOR),
                                                            AIdentEtablissementAccueil)
                               : 0;
    return ConvertirIdentEnNumero(ANet.BaseXi() ? TableNetDansBase<TXiEtablissement>(ANet.BaseXi()) : nullptr, ident,
                                  true, 0, false, AErreur, ANet.Xi());
}

} // namespace vsm
