#pragma once

#include "install/procedure/install_result.h"

#include <cstdint>
#include <string>

// The fixed pair of numbers that the run-time error text shows for a copy step.
struct StepAddress {
    std::uint16_t segment;
    std::uint16_t offset;
};

StepAddress stepAddress(CopyStep step);

// "Runtime error 000 at 0000:0000." filled in with the error number and the step's address.
std::string runtimeErrorText(ErrorNumber errorNumber, CopyStep step);
