#pragma once
// Strings. The place holds a QString; both the string and the wide-string
// kinds of the description map onto it.

#include "core/invocation/SerialisationGenerique.h"

namespace vsm {

class TConteneurParametreString : public TConteneurParametre {
public:
    explicit TConteneurParametreString(const QString& ANom) : TConteneurParametre(ANom, nullptr) {
        FAdresseValeur = &FValeur;
    }
    QString FValeur;
};
using TConteneurParametreWideString = TConteneurParametreString;

class TSerialisateurParametreString : public TSerialisateurParametre {
    VSM_OBJET_SERIALISABLE(TSerialisateurParametreString)
public:
    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override { return 4; }
    int32_t TailleValeur() override { return int32_t(sizeof(QString)); }
};
VSM_DEFINIR_OBJET_SERIALISABLE(TSerialisateurParametreString, TSerialisateurParametre)

class TSerialisateurParametreWideString : public TSerialisateurParametreString {
    VSM_OBJET_SERIALISABLE(TSerialisateurParametreWideString)
};
VSM_DEFINIR_OBJET_SERIALISABLE(TSerialisateurParametreWideString, TSerialisateurParametreString)

} // namespace vsm
