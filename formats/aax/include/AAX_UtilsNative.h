#pragma once

// Included by plug-ins that use the interface's native utilities; the wrapper uses none of them.
