#pragma once
// The convocations of a student to the school-life office, by a person of the
// school designated by kind and number, for a motive.

#include "model/tables/TableAmb_Sanction.h"
#include "model/tables/decl/DispensesEtConvocations.h"

namespace vsm {

class TXiConvocationVieScolaire : public TXiConvocationVieScolaire_Base {
public:
    using TXiConvocationVieScolaire_Base::TXiConvocationVieScolaire_Base;

    // Adds the convoking person, checked against the table of its kind; 0 allowed.
    void DeclarerReferences() override;
};

} // namespace vsm
