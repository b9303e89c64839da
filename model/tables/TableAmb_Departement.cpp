#include "model/tables/TableAmb_Departement.h"

#include "platform/rtl/Chaines.h"

#include <algorithm>

namespace vsm {

uint32_t TXiDepartement::GetNumeroParCode(const QString& ACode) const {
    TypeDepartement cle;
    cle.Code = ACode;
    return FIndexCode->ChercherPremier(cle);
}

QString TXiDepartement::NormaliserCode(const QString& ACode) {
    if (ACode.isEmpty())
        return ACode;
    QString code = AnsiUpperCase(Trim(ACode));
    // Only plain digits are padded: a sign or a hexadecimal prefix would give a
    // code such as "0-5" that no department has.
    const bool chiffres =
        !code.isEmpty() && std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (chiffres && code.size() < 3)
        code = QString(3 - code.size(), u'0') + code;
    return code;
}

uint32_t TXiDepartement::GetNumeroParCodeNormalise(const QString& ACode) const {
    return GetNumeroParCode(NormaliserCode(ACode));
}

} // namespace vsm
